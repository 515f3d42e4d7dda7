#pragma once

// Hexadecimal digits as the image's texts, the clone data lines and the cable's frames write them.
inline constexpr char kHexDigits[] = "0123456789ABCDEF";

// The value of a hexadecimal digit ("0"-"9", "A"-"F", "a"-"f"), or -1 for any other character.
constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
