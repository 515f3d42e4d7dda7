#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Every fuzz target provides the libFuzzer entry point and a few seed inputs. Built with libFuzzer
// (T7ZR_FUZZ) the seeds are unused; otherwise ReplayMain.cpp runs the seeds and seeded mutations of
// them, so every test run exercises each parser of outside input under the sanitizers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
std::vector<std::string> FuzzSeeds();

// A broken invariant: abort, so both libFuzzer and the test run report it.
void FuzzFail(const char* what);
