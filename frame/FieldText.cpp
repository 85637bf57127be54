#include "FieldText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <vector>

#include "NumberText.h"

namespace {

constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kIntMax = std::numeric_limits<int>::max();

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// Signed decimal digits as a 64-bit value, saturated: only the range check
// that follows tells a value too large.
std::optional<int64_t> DecimalValue(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDecimalDigit))
        return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<int64_t>::min()
                                     : std::numeric_limits<int64_t>::max();
    return value;
}

// text cut at each separator, when that gives exactly count parts.
std::optional<std::vector<std::string_view>> SplitExactly(std::string_view text, char separator,
                                                          size_t count) {
    if (static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1 != count)
        return std::nullopt;
    std::vector<std::string_view> parts;
    for (size_t i = 0; i < count; ++i) {
        const size_t end = std::min(text.find(separator), text.size());
        parts.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

int IntegerInRange(int64_t value) {
    if (value < kIntMin || value > kIntMax)
        throw TextFormError("Please enter an integer between " + std::to_string(kIntMin) + " and " +
                            std::to_string(kIntMax) + ".");
    return static_cast<int>(value);
}

uint8_t ByteInRange(int64_t value) {
    if (value < 0 || value > 255)
        throw TextFormError(kByteMessage);
    return static_cast<uint8_t>(value);
}

int IntegerFromText(std::string_view text) {
    const std::optional<int64_t> value = DecimalValue(text);
    if (!value)
        throw TextFormError(kIntegerMessage);
    return IntegerInRange(*value);
}

uint8_t ByteFromText(std::string_view text) {
    const std::optional<int64_t> value = DecimalValue(text);
    if (!value)
        throw TextFormError(kByteMessage);
    return ByteInRange(*value);
}

int FlagFromText(std::string_view text) {
    if (text == "true")
        return 1;
    if (text == "false")
        return 0;
    const std::optional<int64_t> value = DecimalValue(text);
    if (!value)
        throw TextFormError(kFlagMessage);
    return IntegerInRange(*value);
}

std::string Ipv4AddressText(uint32_t address) {
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", address >> 24, (address >> 16) & 0xFF,
                  (address >> 8) & 0xFF, address & 0xFF);
    return text;
}

uint32_t Ipv4AddressFromText(std::string_view text) {
    const std::optional<std::vector<std::string_view>> parts = SplitExactly(text, '.', 4);
    if (!parts)
        throw TextFormError(kIpv4AddressMessage);
    uint32_t address = 0;
    for (const std::string_view part : *parts) {
        unsigned value = 256;
        if (part.size() <= 3 && std::all_of(part.begin(), part.end(), IsDecimalDigit))
            std::from_chars(part.data(), part.data() + part.size(), value);
        if (value > 255)
            throw TextFormError(kIpv4AddressMessage);
        address = address << 8 | value;
    }
    return address;
}

std::optional<std::string> ColonOctetsText(std::span<const std::string> octets) {
    std::string joined;
    for (const std::string& octet : octets) {
        if (octet.size() != 2 || kDigitValues[static_cast<uint8_t>(octet[0])] >= 16 ||
            kDigitValues[static_cast<uint8_t>(octet[1])] >= 16)
            return std::nullopt;
        if (!joined.empty())
            joined += ':';
        joined += octet;
    }
    return joined;
}

void OctetsFromColonText(std::string_view text, std::span<std::string> octets) {
    const std::optional<std::vector<std::string_view>> parts =
        SplitExactly(text, ':', octets.size());
    if (!parts)
        throw TextFormError(OctetsMessage(octets.size()));
    std::copy(parts->begin(), parts->end(), octets.begin());
}

std::string OctetsMessage(size_t count) {
    const std::string n = std::to_string(count);
    return "expected " + n + " octet texts separated by colons, or an array of " + n + " strings";
}

std::optional<std::string> ChoiceWord(int value, std::span<const char* const> words) {
    if (value < 0 || static_cast<size_t>(value) >= words.size())
        return std::nullopt;
    return words[static_cast<size_t>(value)];
}

int ChoiceFromText(std::string_view text, std::span<const char* const> words) {
    const auto word = std::find(words.begin(), words.end(), text);
    if (word != words.end())
        return static_cast<int>(word - words.begin());
    const std::optional<int64_t> value = DecimalValue(text);
    if (!value)
        throw TextFormError(ChoiceMessage(words));
    return IntegerInRange(*value);
}

std::string ChoiceMessage(std::span<const char* const> words) {
    std::string message = "expected ";
    for (size_t i = 0; i < words.size(); ++i)
        message += std::string(i > 0 ? ", " : "") + words[i];
    return message + " or an integer";
}

std::string ClosestKeysHint(std::string_view key, std::span<const std::string> candidates) {
    std::vector<std::pair<size_t, const std::string*>> ranked;
    for (const std::string& candidate : candidates)
        ranked.emplace_back(EditDistance(key, candidate), &candidate);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const std::string*> closest;
    for (const auto& [distance, candidate] : ranked) {
        if (distance != ranked.front().first || closest.size() == 3)
            break;
        closest.push_back(candidate);
    }
    if (closest.empty())
        return {};
    std::string hint = "; did you mean ";
    for (size_t i = 0; i < closest.size(); ++i) {
        if (i > 0)
            hint += i + 1 == closest.size() ? " or " : ", ";
        hint += *closest[i];
    }
    return hint + "?";
}
