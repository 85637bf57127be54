#include "NumberText.h"

#include <array>
#include <limits>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Value of each character as a digit; 99 for characters that are none.
constexpr std::array<uint8_t, 256> kDigitValues = [] {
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

int DigitValue(char c) {
    return kDigitValues[static_cast<uint8_t>(c)];
}

bool HasHexPrefix(std::string_view text, size_t pos) {
    return pos + 1 < text.size() && text[pos] == '0' &&
           (text[pos + 1] == 'x' || text[pos + 1] == 'X');
}

}  // namespace

uint32_t ParseNumber(std::string_view text, int base) {
    size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    if (base == 0) {
        if (HasHexPrefix(text, pos)) {
            base = 16;
            pos += 2;
        } else if (pos < text.size() && text[pos] == '0') {
            base = 8;
        } else {
            base = 10;
        }
    } else if (base == 16 && HasHexPrefix(text, pos)) {
        pos += 2;
    }

    constexpr uint64_t kMax = std::numeric_limits<uint32_t>::max();
    uint64_t value = 0;
    bool overflow = false;
    for (; pos < text.size(); ++pos) {
        const int digit = DigitValue(text[pos]);
        if (digit >= base)
            break;
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
        if (value > kMax) {
            overflow = true;
            value = kMax;
        }
    }

    if (overflow)
        return static_cast<uint32_t>(kMax);
    const auto result = static_cast<uint32_t>(value);
    return negative ? static_cast<uint32_t>(0u - result) : result;
}
