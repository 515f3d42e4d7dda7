#pragma once
// Number-to-text forms of the adjust utility, locale-free.
#include <string>

// A whole number with a blank in front of a non-negative value: " 1", "-1".
std::string SignedText(long n);
// Blanks in front up to `width` characters; a longer text stays whole.
std::string RightAlign(const std::string& text, size_t width);
// num / den (den > 0) rounded to the nearest whole number, halves to the even neighbour.
long RoundHalfEven(long num, long den);
// A fixed-point form: at least minIntDigits integer digits (0: none for values below 1), exactly
// `decimals` decimals, rounded half away from zero on the value's 15 significant digits.
// "##0.#0" is (1, 2), "###.#0" (0, 2), "#000.##0" (3, 3).
std::string FormatFixed(double value, int minIntDigits, int decimals);
