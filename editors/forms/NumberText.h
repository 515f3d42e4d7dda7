#pragma once
// Numbers typed into and shown in the editors, independent of the user's locale.
#include <string>
#include <string_view>

// The whole number a text begins with ("%d" reading: blanks, a sign, digits; 0 when there is none).
// Values beyond the int range give its ends, so "99999999999999999999" is INT_MAX and the node's
// clamp then gives its limit.
int ParseIntSaturated(std::string_view text);

// value with decimals digits after the point ("%1.3f" for 3), rounded, always with a ".".
std::string FormatFixed(double value, int decimals);

// Whole seconds with three zero decimals ("%d.000"), and the same with "OFF" for 0: the timers of the
// Common pages.
std::string WholeSecondsText(int seconds);
std::string TimerText(int seconds);
