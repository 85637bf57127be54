#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Value of each character as a digit of bases up to 36; 99 for characters that are none.
inline constexpr std::array<uint8_t, 256> kDigitValues = [] {
    std::array<uint8_t, 256> values{};
    values.fill(99);
    for (int c = '0'; c <= '9'; ++c)
        values[c] = static_cast<uint8_t>(c - '0');
    for (int c = 'a'; c <= 'z'; ++c)
        values[c] = static_cast<uint8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'Z'; ++c)
        values[c] = static_cast<uint8_t>(c - 'A' + 10);
    return values;
}();

// Converts a typed number text as strtoul would with a 32-bit unsigned long:
// base 0 (0x hexadecimal, leading 0 octal, else decimal) or base 16. Never
// fails: no digits give 0, trailing characters are ignored, overflow gives
// 4294967295 and a minus sign negates modulo 2^32.
uint32_t ParseNumber(std::string_view text, int base);

// A typed number that is nothing but a number ParseNumber reads alike:
// blanks around it, then decimal digits, 0x and hexadecimal digits, or 0 and
// octal digits, no larger than most. Nothing for any other text.
std::optional<uint32_t> ParseWholeNumber(std::string_view text, uint32_t most);
// The same for a number of up to 64 bits.
std::optional<uint64_t> ParseWholeNumber64(std::string_view text);
