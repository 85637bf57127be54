#include "HexBytes.h"

#include <cstdint>

#include "ByteArray.h"
#include "NumberText.h"

namespace {

constexpr size_t kBytesPerLine = 16;
constexpr char kDigits[] = "0123456789abcdef";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

HexBytesResult ParseHexBytes(std::string_view text, size_t mostBytes, ByteArray& bytes) {
    const size_t start = bytes.GetSize();
    bytes.Reserve(start + text.size() / 2);
    int highNibble = -1;
    for (char c : text) {
        if (IsSpace(c))
            continue;
        const int digit = kDigitValues[static_cast<uint8_t>(c)];
        if (digit >= 16)
            return HexBytesResult::BadCharacter;
        if (highNibble < 0) {
            highNibble = digit;
        } else {
            if (bytes.GetSize() - start == mostBytes)
                return HexBytesResult::TooLong;
            bytes.Add(static_cast<uint8_t>((highNibble << 4) | digit));
            highNibble = -1;
        }
    }
    return highNibble < 0 ? HexBytesResult::Converted : HexBytesResult::OddDigitCount;
}

std::string HexBytesText(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 3);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i != 0)
            text += i % kBytesPerLine == 0 ? '\n' : ' ';
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0f];
    }
    return text;
}

size_t HexByteCount(std::string_view text) {
    size_t digits = 0;
    for (char c : text) {
        if (IsSpace(c))
            continue;
        if (kDigitValues[static_cast<uint8_t>(c)] >= 16)
            break;
        ++digits;
    }
    return digits / 2;
}

bool AppendHexBytes(std::string_view text, ByteArray& out) {
    return ParseHexBytes(text, SIZE_MAX, out) == HexBytesResult::Converted;
}

bool AppendHardwareAddress(std::string_view text, ByteArray& out) {
    if (text.empty())
        return false;
    unsigned octet = 0;
    int digits = 0;
    for (char c : text) {
        if (c == ':' || c == '-') {
            if (digits == 0)
                return false;
            out.Add(static_cast<uint8_t>(octet));
            octet = 0;
            digits = 0;
            continue;
        }
        const unsigned digit = kDigitValues[static_cast<uint8_t>(c)];
        if (digit >= 16 || digits == 2)
            return false;
        octet = octet << 4 | digit;
        ++digits;
    }
    if (digits == 0)
        return false;
    out.Add(static_cast<uint8_t>(octet));
    return true;
}

std::string ColonHexText(std::span<const uint8_t> octets) {
    std::string text;
    for (uint8_t octet : octets) {
        if (!text.empty())
            text += ':';
        text += kDigits[octet >> 4];
        text += kDigits[octet & 0x0f];
    }
    return text;
}
