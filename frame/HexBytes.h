#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "NumberText.h"

class ByteArray;

// Bytes typed as hexadecimal text, as the payload and the Ethernet trailer
// take them: two digits a byte, white space anywhere.
enum class HexBytesResult {
    Converted,
    BadCharacter,   // neither a hexadecimal digit nor white space
    OddDigitCount,  // the last byte lacks its second digit
    TooLong,        // more than mostBytes bytes
};

inline bool IsHexSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Hands add each byte of text, at most mostBytes, stopping at the first
// fault; nothing is allocated, so a frame's build can read typed bytes.
template <class Add>
HexBytesResult ReadHexBytes(std::string_view text, size_t mostBytes, Add&& add) {
    size_t count = 0;
    int highNibble = -1;
    for (char c : text) {
        if (IsHexSpace(c))
            continue;
        const int digit = kDigitValues[static_cast<uint8_t>(c)];
        if (digit >= 16)
            return HexBytesResult::BadCharacter;
        if (highNibble < 0) {
            highNibble = digit;
        } else {
            if (count++ == mostBytes)
                return HexBytesResult::TooLong;
            add(static_cast<uint8_t>((highNibble << 4) | digit));
            highNibble = -1;
        }
    }
    return highNibble < 0 ? HexBytesResult::Converted : HexBytesResult::OddDigitCount;
}

// Appends the bytes of text to bytes, stopping at the first fault with the
// bytes before it appended.
HexBytesResult ParseHexBytes(std::string_view text, size_t mostBytes, ByteArray& bytes);

// The text ParseHexBytes reads back: lower-case pairs, 16 to a line.
std::string HexBytesText(std::span<const uint8_t> bytes);

// The number of bytes ParseHexBytes appends for text, without storing them.
size_t HexByteCount(std::string_view text);

// ParseHexBytes without a limit: whether all of text converted.
bool AppendHexBytes(std::string_view text, ByteArray& out);

// Appends a hardware address typed as octets of one or two hexadecimal
// digits separated by ':' or '-'. False for an empty text or any other
// character.
bool AppendHardwareAddress(std::string_view text, ByteArray& out);
// "02:00:5e:00:53:01": what AppendHardwareAddress reads back.
std::string ColonHexText(std::span<const uint8_t> octets);
