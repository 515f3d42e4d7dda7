/*
 * Turns numbers into text by working on decimal digits, so the result does not depend on the
 * process locale. FormatFixed is the core: it takes 15 significant digits from snprintf, rounds
 * that digit string by hand and then inserts the decimal point itself. The other functions are
 * independent helpers with no shared state.
 */
#include "adjust/core/NumberForms.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string SignedText(long n) {
    return (n >= 0 ? " " : "") + std::to_string(n);
}

std::string RightAlign(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A half goes to the even neighbour: 5 / 2 stays at 2, while -5 / 2 is first floored to -3 with
// remainder 1 and then raised to -2.
long RoundHalfEven(long num, long den) {
    long q = num / den;
    long r = num % den;
    if (r < 0) { // floor division for negative numerators
        r += den;
        --q;
    }
    if (2 * r > den || (2 * r == den && (q % 2) != 0)) ++q;
    return q;
}

std::string FormatFixed(double value, int minIntDigits, int decimals) {
    if (!std::isfinite(value)) return "";
    const bool negative = value < 0;
    // 15 significant digits and their exponent: value = 0.d1d2...d15 x 10^(exp + 1).
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string digits;
    const char* p = buf;
    // Skips whatever decimal separator the locale gave and stops at the 'e', where atoi then reads
    // the exponent.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    const int exp = std::atoi(p + 1);
    // Digits before the decimal point: exp + 1; keep those and `decimals` more.
    const int keep = exp + 1 + decimals;
    std::string kept; // the value x 10^decimals, as decimal digits
    // A negative keep means the value lies too far below the last decimal to round up, so it
    // becomes zero.
    if (keep >= 0) {
        kept = digits.substr(0, std::min<size_t>(keep, digits.size()));
        if (static_cast<int>(kept.size()) < keep) kept.append(keep - kept.size(), '0');
        // 2.345 with two decimals keeps "234"; the next digit is 5, so it becomes "235" and prints
        // as 2.35.
        const bool roundUp = keep < static_cast<int>(digits.size()) && digits[keep] >= '5';
        if (roundUp) {
            int i = static_cast<int>(kept.size()) - 1;
            for (; i >= 0 && kept[i] == '9'; --i) kept[i] = '0';
            if (i >= 0)
                ++kept[i];
            else
                kept.insert(kept.begin(), '1');
        }
    }
    if (static_cast<int>(kept.size()) < decimals) kept.insert(0, decimals - kept.size(), '0');
    std::string intPart = kept.substr(0, kept.size() - decimals);
    const std::string fracPart = kept.substr(kept.size() - decimals);
    const size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "" : intPart.substr(nz);
    if (static_cast<int>(intPart.size()) < minIntDigits)
        intPart.insert(0, minIntDigits - intPart.size(), '0');
    // Tested after rounding, so -0.001 with two decimals has no minus sign.
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    std::string out = (negative && !zero) ? "-" : "";
    out += intPart;
    if (decimals > 0) out += "." + fracPart;
    return out;
}
