#pragma once

#include "FieldVisitor.h"

class Archive;

// Stores or loads the fields it is shown with an Archive, in the order shown:
// what a layer keeps in an extension entry is described once, by the same
// DescribeFields the text form walks. A list of rows is its count (uint32)
// then each row. Loading stops quietly where the data ends between two
// top-level fields, leaving the later ones as they were: an entry written
// before a field was added still loads. Data that ends inside a row list, or
// a count that cannot fit the bytes left, throws ArchiveException.
class ArchiveFields final : public FieldVisitor {
public:
    explicit ArchiveFields(Archive& archive) : m_archive(archive) {}

    void Text(const char* key, std::string& text) override;
    void Octets(const char* key, std::span<std::string> texts) override;
    void Flag(const char* key, int& flag) override;
    void Integer(const char* key, int& value) override;
    void Byte(const char* key, uint8_t& value) override;
    void Ipv4Address(const char* key, uint32_t& address) override;
    void Choice(const char* key, int& value, std::span<const char* const> words) override;
    void Rows(const char* key, RowList& rows) override;

private:
    // False once loading has reached the end of a top-level field list.
    bool Continues();

    Archive& m_archive;
    int m_rowDepth = 0;
};
