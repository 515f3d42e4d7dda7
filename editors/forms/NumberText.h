#pragma once
// Numbers typed into and shown in the editors, independent of the user's locale.
#include <optional>
#include <string>
#include <string_view>

// The whole number a text begins with ("%d" reading: blanks, a sign, digits; 0 when there is none).
// Values beyond the int range give its ends, so "99999999999999999999" is INT_MAX and the node's
// clamp then gives its limit.
int ParseIntSaturated(std::string_view text);

// The number a text begins with (blanks, a sign, digits, a point, digits; no exponent) times
// 10^decimals, cut toward zero. Worked out on the digits, so "0.58" with 2 decimals is 58 steps where
// a binary double would give 57.999...; beyond the int range it gives the range's ends. Nothing when
// the text does not begin with a number.
std::optional<int> ParseDecimalSteps(std::string_view text, int decimals);

class CNode;

// The text of parent's frequency child name with decimals digits after the point, cut, not rounded
// ("1567.3" for 1567.39 Hz with 1; no point with 0).
std::string FreqTextCut(const CNode& parent, std::string_view name, int decimals);

// parent's child name, a count of steps of unit seconds (0.001, 0.01, 0.1 or 1), in seconds with three
// decimals: "%1.3Lf" of count x unit, which for whole seconds is "%d.000".
std::string SecondsText(const CNode& parent, std::string_view name, double unit);

// value with decimals digits after the point ("%1.3f" for 3), rounded, always with a ".".
std::string FormatFixed(double value, int decimals);

// Whole seconds with three zero decimals ("%d.000"), and the same with "OFF" for 0: the timers of the
// Common pages.
std::string WholeSecondsText(int seconds);
std::string TimerText(int seconds);

// Stores ParseScaled(text, scale) into parent's child name (which clamps it) when text begins with a
// number; a text that does not ("", "abc", "nan", "inf") leaves the node as it was. True when stored.
bool SetChildScaled(CNode* parent, std::string_view name, std::string_view text, int scale);
