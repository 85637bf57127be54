#pragma once

#include <cstdint>
#include <string_view>

// Converts a typed number text as strtoul would with a 32-bit unsigned long:
// base 0 (0x hexadecimal, leading 0 octal, else decimal) or base 16. Never
// fails: no digits give 0, trailing characters are ignored, overflow gives
// 4294967295 and a minus sign negates modulo 2^32.
uint32_t ParseNumber(std::string_view text, int base);
