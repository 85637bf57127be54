#include "RowCells.h"

#include <algorithm>

#include "ByteArray.h"
#include "HexBytes.h"
#include "NumberText.h"

bool IsAutomaticCell(std::string_view text) {
    return text.empty() || text == kAutomaticCell;
}

std::optional<uint32_t> ParseCellNumber(std::string_view text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        const uint8_t digit = kDigitValues[static_cast<unsigned char>(c)];
        if (digit >= base)
            return std::nullopt;
        value = value * static_cast<uint64_t>(base) + digit;
    }
    if (value > UINT32_MAX)
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

std::optional<std::vector<uint8_t>> ParseHexCell(std::string_view text) {
    ByteArray bytes;
    if (!AppendHexBytes(text, bytes))
        return std::nullopt;
    return std::vector<uint8_t>(bytes.GetData(), bytes.GetData() + bytes.GetSize());
}

std::string HexCellText(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) {
        if (!text.empty())
            text += ' ';
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

const NamedType* FindNamedType(uint32_t type, std::span<const NamedType> names) {
    const auto found = std::find_if(names.begin(), names.end(), [type](const NamedType& named) {
        return named.number == type;
    });
    return found == names.end() ? nullptr : &*found;
}

std::optional<uint32_t> ParseTypeCell(std::string_view text, std::span<const NamedType> names) {
    const auto named = std::find_if(names.begin(), names.end(),
                                    [text](const NamedType& type) { return text == type.word; });
    if (named != names.end())
        return named->number;
    const std::optional<uint32_t> number = ParseCellNumber(text);
    if (!number || *number > 255)
        return std::nullopt;
    return number;
}

std::string TypeCellText(uint32_t type, std::span<const NamedType> names) {
    const NamedType* named = FindNamedType(type, names);
    return named != nullptr ? named->word : std::to_string(type);
}
