#include "HexBytes.h"

#include "ByteArray.h"
#include "NumberText.h"

namespace {

constexpr char kDigits[] = "0123456789abcdef";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

unsigned HexValue(char c) {
    return kDigitValues[static_cast<uint8_t>(c)];
}

}  // namespace

bool AppendHexBytes(std::string_view text, ByteArray& out) {
    int high = -1;
    for (char c : text) {
        if (IsBlank(c))
            continue;
        const unsigned digit = HexValue(c);
        if (digit >= 16)
            return false;
        if (high < 0) {
            high = static_cast<int>(digit);
        } else {
            out.Add(static_cast<uint8_t>(static_cast<unsigned>(high) << 4 | digit));
            high = -1;
        }
    }
    return high < 0;
}

std::string HexBytesText(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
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
        const unsigned digit = HexValue(c);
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
