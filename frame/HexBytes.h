#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class ByteArray;

// Bytes typed as hexadecimal text, as the payload and the Ethernet trailer
// take them: two digits a byte, white space anywhere.
enum class HexBytesResult {
    Converted,
    BadCharacter,   // neither a hexadecimal digit nor white space
    OddDigitCount,  // the last byte lacks its second digit
    TooLong,        // more than mostBytes bytes
};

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
