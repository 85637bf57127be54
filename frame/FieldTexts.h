#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FieldVisitor.h"

// A field's value as one text, the way a KEY=VALUE assignment writes it: a
// check box as true or false, octets joined by colons, a choice as its word,
// rows as a JSON array. The cells of the editor's row tables use the same.

// Sets the one field named key from its text, when it is shown that field;
// a text the field refuses throws TextFormError with the reason alone.
class FieldAssignment final : public FieldVisitor {
public:
    FieldAssignment(std::string_view key, std::string_view value) : m_key(key), m_value(value) {}

    bool Found() const { return m_found; }

    void Text(const char* key, std::string& text) override;
    void Octets(const char* key, std::span<std::string> texts) override;
    void Flag(const char* key, int& flag) override;
    void Integer(const char* key, int& value) override;
    void Byte(const char* key, uint8_t& value) override;
    void Ipv4Address(const char* key, uint32_t& address) override;
    void Choice(const char* key, int& value, std::span<const char* const> words) override;
    void Rows(const char* key, RowList& rows) override;

private:
    bool Matches(const char* key);

    std::string_view m_key;
    std::string_view m_value;
    bool m_found = false;
};

// The text of each field it is shown, in order.
class FieldTextCollector final : public FieldVisitor {
public:
    std::vector<std::string> TakeTexts() { return std::move(m_texts); }

    void Text(const char* key, std::string& text) override;
    void Octets(const char* key, std::span<std::string> texts) override;
    void Flag(const char* key, int& flag) override;
    void Integer(const char* key, int& value) override;
    void Byte(const char* key, uint8_t& value) override;
    void Ipv4Address(const char* key, uint32_t& address) override;
    void Choice(const char* key, int& value, std::span<const char* const> words) override;
    void Rows(const char* key, RowList& rows) override;

private:
    std::vector<std::string> m_texts;
};

// A row's fields as texts, in the order the row describes them, and back.
std::vector<std::string> RowTexts(RowList& rows, size_t index);
std::vector<std::string> DefaultRowTexts(const RowList& rows);
// Sets row index from texts, one per field; a text the field refuses throws
// TextFormError after column names its index. Earlier fields keep their texts.
void SetRowTexts(RowList& rows, size_t index, std::span<const std::string> texts, size_t& column);
