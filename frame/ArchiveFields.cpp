#include "ArchiveFields.h"

#include "Archive.h"
#include "RowList.h"

bool ArchiveFields::Continues() {
    return m_archive.IsStoring() || m_rowDepth > 0 || !m_archive.GetUnloadedBytes().empty();
}

void ArchiveFields::Text(const char*, std::string& text) {
    if (Continues())
        m_archive.Exchange(text);
}

void ArchiveFields::Octets(const char*, std::span<std::string> texts) {
    for (std::string& text : texts)
        if (Continues())
            m_archive.Exchange(text);
}

void ArchiveFields::Flag(const char*, int& flag) {
    if (Continues())
        m_archive.Exchange(flag);
}

void ArchiveFields::Integer(const char*, int& value) {
    if (Continues())
        m_archive.Exchange(value);
}

void ArchiveFields::Byte(const char*, uint8_t& value) {
    if (Continues())
        m_archive.Exchange(value);
}

void ArchiveFields::Ipv4Address(const char*, uint32_t& address) {
    if (Continues())
        m_archive.Exchange(address);
}

void ArchiveFields::Choice(const char*, int& value, std::span<const char* const>) {
    if (Continues())
        m_archive.Exchange(value);
}

void ArchiveFields::Rows(const char*, RowList& rows) {
    if (!Continues())
        return;
    uint32_t count = static_cast<uint32_t>(rows.GetCount());
    m_archive.Exchange(count);
    // Every row stores at least one byte: a larger count is damage, and
    // must not reserve memory for rows that are not there.
    if (m_archive.IsLoading()) {
        if (count > m_archive.GetUnloadedBytes().size())
            throw ArchiveException(ArchiveException::BadLength);
        rows.Resize(count);
    }
    ++m_rowDepth;
    for (size_t i = 0; i < count; ++i)
        rows.DescribeRow(i, *this);
    --m_rowDepth;
}
