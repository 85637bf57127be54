#pragma once

#include <cstddef>
#include <vector>

class FieldVisitor;

// Rows of a layer (options, tags, labels), each described by the same
// fields: the file, the text form and the editor's table walk them alike.
class RowList {
public:
    virtual ~RowList() = default;

    virtual size_t GetCount() const = 0;
    // Rows added are default rows.
    virtual void Resize(size_t count) = 0;
    virtual void DescribeRow(size_t index, FieldVisitor& fields) = 0;
    // The fields of a default row: the columns of an empty table.
    virtual void DescribeDefaultRow(FieldVisitor& fields) const = 0;
};

// The rows of a vector of Row, where Row describes its fields with
// DescribeFields(FieldVisitor&).
template <class Row>
class RowsOf final : public RowList {
public:
    explicit RowsOf(std::vector<Row>& rows) : m_rows(rows) {}

    size_t GetCount() const override { return m_rows.size(); }
    void Resize(size_t count) override { m_rows.resize(count); }
    void DescribeRow(size_t index, FieldVisitor& fields) override {
        m_rows.at(index).DescribeFields(fields);
    }
    void DescribeDefaultRow(FieldVisitor& fields) const override {
        Row row;
        row.DescribeFields(fields);
    }

private:
    std::vector<Row>& m_rows;
};
