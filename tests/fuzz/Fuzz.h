#pragma once
#include <cstddef>
#include <cstdint>

// Every fuzz target provides the libFuzzer entry point; its corpus lies in corpus/<target>/. Built
// with libFuzzer (T7ZR_FUZZ) libFuzzer drives it; otherwise ReplayMain.cpp runs the corpus and seeded
// mutations of it, so every test run exercises each parser of outside input under the sanitizers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// A broken invariant: abort, so both libFuzzer and the test run report it.
void FuzzFail(const char* what);
