#pragma once

#include <cstdint>
#include <span>
#include <string>

class RowList;

// Walks the fields of a record by the names the text form gives them: the
// members' names without m_. Each record lists its fields once, in file
// order, in DescribeFields; writing JSON, reading it and setting one field by
// its key all walk that list, so the directions cannot drift apart.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Text(const char* key, std::string& text) = 0;
    // One text per octet of a hardware address or LLC/SNAP field.
    virtual void Octets(const char* key, std::span<std::string> texts) = 0;
    // A check box: 0 or 1, although a file may hold any other value.
    virtual void Flag(const char* key, int& flag) = 0;
    virtual void Integer(const char* key, int& value) = 0;
    virtual void Byte(const char* key, uint8_t& value) = 0;
    // First octet in the most significant byte.
    virtual void Ipv4Address(const char* key, uint32_t& address) = 0;
    // A layer choice: words[i] names the value i; others stay numbers.
    virtual void Choice(const char* key, int& value, std::span<const char* const> words) = 0;
    // Rows of the same fields, in order (options, tags, labels).
    virtual void Rows(const char* key, RowList& rows) = 0;
};
