#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class ByteArray;

// Appends the bytes of hexadecimal text, two digits a byte, blanks between
// them ignored. False for any other character or a lone last digit; the
// bytes before the fault are appended all the same.
bool AppendHexBytes(std::string_view text, ByteArray& out);
// Lower-case digits, two a byte, nothing between: what AppendHexBytes reads back.
std::string HexBytesText(std::span<const uint8_t> bytes);

// Appends a hardware address typed as octets of one or two hexadecimal
// digits separated by ':' or '-'. False for an empty text or any other
// character.
bool AppendHardwareAddress(std::string_view text, ByteArray& out);
// "02:00:5e:00:53:01": what AppendHardwareAddress reads back.
std::string ColonHexText(std::span<const uint8_t> octets);
