#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How the cells of option and extension-header rows read: numbers, the
// word "auto", named types and hex data. The records refuse what does not
// read when they build, naming the row.

// The text an automatic cell holds; an empty cell is automatic too.
inline constexpr char kAutomaticCell[] = "auto";
bool IsAutomaticCell(std::string_view text);

// The whole text as a number: decimal, or hexadecimal after 0x.
std::optional<uint32_t> ParseCellNumber(std::string_view text);

// Pairs of hex digits, with or without spaces or line breaks between them.
std::optional<std::vector<uint8_t>> ParseHexCell(std::string_view text);
// "05 02 00 00": what ParseHexCell reads back.
std::string HexCellText(std::span<const uint8_t> bytes);

// A type that has a word of its own in the rows, and a short name in the summary.
struct NamedType {
    uint32_t number;
    const char* word;
    const char* shortName;
};
// The type a cell names: one of the words, or a number up to 255.
std::optional<uint32_t> ParseTypeCell(std::string_view text, std::span<const NamedType> names);
// The word of a named type, else its number.
std::string TypeCellText(uint32_t type, std::span<const NamedType> names);
// The named type of number, if it has one.
const NamedType* FindNamedType(uint32_t type, std::span<const NamedType> names);
