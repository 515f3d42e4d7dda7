#pragma once
#include <optional>
#include <string_view>

// Locale-free reading of decimal numbers typed as text: leading blanks and tabs, an optional sign,
// digits, at most one ".", digits. The number is the longest prefix of that form; "inf", "nan",
// hexadecimal and exponents are not numbers (an exponent simply ends the number).
std::optional<double> ParseDecimalPrefix(std::string_view text);

// ParseDecimalPrefix, with "no number" read as 0 (what the text fields of the editors expect).
double ParseDecimalOrZero(std::string_view text);

// Floating point to int without overflow: NaN gives 0, values beyond the int range give its ends.
int SaturateToInt(double value);

// value + 0.5 truncated toward zero, saturated: the rounding the unit conversions use.
int RoundHalfUpToInt(double value);
