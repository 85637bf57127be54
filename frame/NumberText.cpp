#include "NumberText.h"

#include <limits>

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

// Called for every number field of every frame built, so it stays lean.
uint32_t ParseNumber(std::string_view text, int base) {
    const char* p = text.data();
    const char* const end = p + text.size();

    // The usual texts, whose value cannot overflow: up to nine decimal digits,
    // or 0x and up to eight hexadecimal digits, and nothing else.
    if (base == 0 && p != end) {
        const bool hex =
            text.size() > 2 && text.size() <= 10 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
        if (hex || (*p != '0' && text.size() <= 9)) {
            const unsigned radix = hex ? 16 : 10;
            uint32_t value = 0;
            const char* q = hex ? p + 2 : p;
            for (; q != end && kDigitValues[static_cast<uint8_t>(*q)] < radix; ++q)
                value = value * radix + kDigitValues[static_cast<uint8_t>(*q)];
            if (q == end)
                return value;
        }
    }

    while (p != end && IsSpace(*p))
        ++p;

    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    const bool hexPrefix = end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    if (base == 0) {
        base = hexPrefix ? 16 : (p != end && *p == '0') ? 8 : 10;
    }
    if (base == 16 && hexPrefix)
        p += 2;

    constexpr uint64_t kMax = std::numeric_limits<uint32_t>::max();
    const auto radix = static_cast<unsigned>(base);
    uint64_t value = 0;
    for (; p != end; ++p) {
        const unsigned digit = kDigitValues[static_cast<uint8_t>(*p)];
        if (digit >= radix)
            break;
        value = value * radix + digit;
        if (value > kMax)
            return static_cast<uint32_t>(kMax);  // as strtoul, whatever the sign
    }
    const auto result = static_cast<uint32_t>(value);
    return negative ? 0u - result : result;
}

std::optional<uint64_t> ParseWholeNumber64(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    // The bases ParseNumber reads with base 0.
    unsigned radix = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        radix = 16;
        text.remove_prefix(2);
    } else if (text.size() > 1 && text[0] == '0') {
        radix = 8;
    }
    if (text.empty())
        return std::nullopt;
    constexpr uint64_t kMost = std::numeric_limits<uint64_t>::max();
    uint64_t value = 0;
    for (char c : text) {
        const unsigned digit = kDigitValues[static_cast<uint8_t>(c)];
        if (digit >= radix || value > (kMost - digit) / radix)
            return std::nullopt;
        value = value * radix + digit;
    }
    return value;
}

std::optional<uint32_t> ParseWholeNumber(std::string_view text, uint32_t most) {
    const std::optional<uint64_t> value = ParseWholeNumber64(text);
    if (!value || *value > most)
        return std::nullopt;
    return static_cast<uint32_t>(*value);
}
