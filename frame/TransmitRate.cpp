#include "TransmitRate.h"

#include <array>
#include <cctype>
#include <charconv>
#include <iterator>

namespace {

struct UnitText {
    TransmitRate::Unit unit;
    const char* suffix;  // as written
    double scale;        // to frames or bits a second; percent stays percent
    double highest;
};

// Far beyond any interface, near enough to keep the pacing's deadlines in range.
constexpr std::array kUnits{
    UnitText{TransmitRate::Unit::Frames, "", 1, 1e9},
    UnitText{TransmitRate::Unit::Bits, "bit", 1, 1e12},
    UnitText{TransmitRate::Unit::Kilobits, "kbit", 1e3, 1e9},
    UnitText{TransmitRate::Unit::Megabits, "Mbit", 1e6, 1e6},
    UnitText{TransmitRate::Unit::Gigabits, "Gbit", 1e9, 1e3},
    UnitText{TransmitRate::Unit::PercentOfLink, "%", 1, 100},
};

const UnitText& TextOf(TransmitRate::Unit unit) {
    return kUnits[static_cast<size_t>(unit)];
}

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<TransmitRate> TransmitRate::FromText(std::string_view text) {
    text = Trimmed(text);
    // Digits with an optional fraction: no sign, exponent, hexadecimal or infinity.
    const auto isNumberChar = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
    size_t digits = 0;
    while (digits < text.size() && isNumberChar(text[digits]))
        ++digits;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + digits, value, std::chars_format::fixed);
    if (digits == 0 || error != std::errc() || end != text.data() + digits)
        return std::nullopt;
    std::string_view suffix = Trimmed(text.substr(digits));
    if (SameLetters(suffix, "fps"))
        suffix = {};
    for (const UnitText& unit : kUnits) {
        if (!SameLetters(suffix, unit.suffix))
            continue;
        if (value < kLowestValue || value > unit.highest)
            return std::nullopt;
        return TransmitRate{value, unit.unit};
    }
    return std::nullopt;
}

std::string TransmitRate::Text() const {
    char number[64];
    // The shortest digits that read back as the same value.
    const auto [end, error] =
        std::to_chars(std::begin(number), std::end(number), value, std::chars_format::fixed);
    if (error != std::errc())
        return {};
    return std::string(number, end) + TextOf(unit).suffix;
}

bool TransmitRate::CountsBits() const {
    return unit != Unit::Frames && unit != Unit::PercentOfLink;
}

double TransmitRate::BitsPerSecond() const {
    return value * TextOf(unit).scale;
}

double TransmitRate::HighestValue(Unit unit) {
    return TextOf(unit).highest;
}
