#include "FieldTexts.h"

#include "DefinitionFields.h"
#include "DefinitionJson.h"
#include "FieldText.h"
#include "RowList.h"
#include "TextEncoding.h"

bool FieldAssignment::Matches(const char* key) {
    if (m_key != key)
        return false;
    m_found = true;
    return true;
}

void FieldAssignment::Text(const char* key, std::string& text) {
    if (Matches(key)) {
        if (!IsValidUtf8(m_value))
            throw TextFormError("expected UTF-8 text");
        text = m_value;
    }
}

void FieldAssignment::Octets(const char* key, std::span<std::string> texts) {
    if (Matches(key))
        OctetsFromColonText(m_value, texts);
}

void FieldAssignment::Flag(const char* key, int& flag) {
    if (Matches(key))
        flag = FlagFromText(m_value);
}

void FieldAssignment::Integer(const char* key, int& value) {
    if (Matches(key))
        value = IntegerFromText(m_value);
}

void FieldAssignment::Byte(const char* key, uint8_t& value) {
    if (Matches(key))
        value = ByteFromText(m_value);
}

void FieldAssignment::Ipv4Address(const char* key, uint32_t& address) {
    if (Matches(key))
        address = Ipv4AddressFromText(m_value);
}

void FieldAssignment::Choice(const char* key, int& value, std::span<const char* const> words) {
    if (Matches(key))
        value = ChoiceFromText(m_value, words);
}

void FieldAssignment::Rows(const char* key, RowList& rows) {
    if (Matches(key))
        ReadRowsJson(m_value, rows);
}

void FieldTextCollector::Text(const char*, std::string& text) {
    m_texts.push_back(NarrowTextToUtf8(text));
}

void FieldTextCollector::Octets(const char*, std::span<std::string> texts) {
    if (std::optional<std::string> joined = ColonOctetsText(texts)) {
        m_texts.push_back(std::move(*joined));
        return;
    }
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : ":") + NarrowTextToUtf8(text);
    m_texts.push_back(std::move(joined));
}

void FieldTextCollector::Flag(const char*, int& flag) {
    m_texts.push_back(flag == 0 ? "false" : flag == 1 ? "true" : std::to_string(flag));
}

void FieldTextCollector::Integer(const char*, int& value) {
    m_texts.push_back(std::to_string(value));
}

void FieldTextCollector::Byte(const char*, uint8_t& value) {
    m_texts.push_back(std::to_string(value));
}

void FieldTextCollector::Ipv4Address(const char*, uint32_t& address) {
    m_texts.push_back(Ipv4AddressText(address));
}

void FieldTextCollector::Choice(const char*, int& value, std::span<const char* const> words) {
    m_texts.push_back(ChoiceWord(value, words).value_or(std::to_string(value)));
}

void FieldTextCollector::Rows(const char*, RowList& rows) {
    m_texts.push_back(RowsJsonText(rows));
}

std::vector<std::string> RowTexts(RowList& rows, size_t index) {
    FieldTextCollector texts;
    rows.DescribeRow(index, texts);
    return texts.TakeTexts();
}

std::vector<std::string> DefaultRowTexts(const RowList& rows) {
    FieldTextCollector texts;
    rows.DescribeDefaultRow(texts);
    return texts.TakeTexts();
}

void SetRowTexts(RowList& rows, size_t index, std::span<const std::string> texts, size_t& column) {
    const std::vector<std::string> keys = RowKeys(rows);
    for (column = 0; column < keys.size() && column < texts.size(); ++column) {
        FieldAssignment assignment(keys[column], texts[column]);
        rows.DescribeRow(index, assignment);
    }
}
