#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Narrow text read from a file: kept when it is valid UTF-8, otherwise taken
// as Shift-JIS (CP932) written on a Japanese system and converted to UTF-8.
std::string NarrowTextToUtf8(std::string_view bytes);

// UTF-16LE code units to UTF-8; an unpaired surrogate becomes '?'.
std::string Utf16LeToUtf8(const uint8_t* units, size_t unitCount);

// UTF-8 to UTF-16LE code units as bytes; an invalid sequence becomes '?'.
std::string Utf8ToUtf16Le(std::string_view text);

bool IsValidUtf8(std::string_view bytes);
