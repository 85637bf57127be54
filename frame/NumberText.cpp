#include "NumberText.h"

#include <limits>

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 99;
}

bool HasHexPrefix(std::string_view text, size_t pos)
{
    return pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X');
}

}  // namespace

uint32_t ParseNumber(std::string_view text, int base)
{
    size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos])) ++pos;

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
        if (digit >= base) break;
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
        if (value > kMax) {
            overflow = true;
            value = kMax;
        }
    }

    if (overflow) return static_cast<uint32_t>(kMax);
    const auto result = static_cast<uint32_t>(value);
    return negative ? static_cast<uint32_t>(0u - result) : result;
}
