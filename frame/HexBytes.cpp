#include "HexBytes.h"

#include <cstdint>

#include "ByteArray.h"
#include "NumberText.h"

namespace {

constexpr size_t kBytesPerLine = 16;
constexpr char kDigits[] = "0123456789abcdef";

}  // namespace

HexBytesResult ParseHexBytes(std::string_view text, size_t mostBytes, ByteArray& bytes) {
    bytes.Reserve(bytes.GetSize() + text.size() / 2);
    return ReadHexBytes(text, mostBytes, [&bytes](uint8_t byte) { bytes.Add(byte); });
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
        if (IsHexSpace(c))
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
