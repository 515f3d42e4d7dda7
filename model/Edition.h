#pragma once
#include <cstdint>

// The transceiver's two editions: one memory layout, not all settings.
enum : int { kEditionLMR = 0, kEditionPMR = 1 };

// Where the image keeps its edition: written first by every encode, read first by every decode.
inline constexpr uint32_t kEditionAddress = 0x00A1;
inline constexpr int kEditionBit = 4;
