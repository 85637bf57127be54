#include "CaptureFrameRows.h"

#include "CaptureFrameIndex.h"
#include "CaptureReader.h"

namespace {

constexpr size_t kRowsKept = 512;

}  // namespace

CaptureFrameRows::CaptureFrameRows(const CaptureFrameIndex& index)
    : m_index(index), m_recent(kRowsKept) {}

CaptureFrameRows::~CaptureFrameRows() = default;

const CaptureFrameEntry* CaptureFrameRows::Row(int64_t number) {
    if (number < 1)
        return nullptr;
    CaptureFrameEntry& kept = m_recent[static_cast<size_t>(number) % kRowsKept];
    if (kept.number == number)
        return &kept;
    const std::optional<CaptureFrameIndex::Place> place = m_index.Locate(number);
    if (!place || !OpenReader())
        return nullptr;
    CapturedFrame frame;
    if (!m_reader->Seek(place->offset, number - 1, place->section) || !m_reader->Next(frame))
        return nullptr;
    kept = ListedFrame(frame);
    return &kept;
}

// Opened at the first row, on the thread that asks for rows.
bool CaptureFrameRows::OpenReader() {
    if (m_reader)
        return true;
    int fd = -1;
    if (!OpenCaptureFile(m_index.Path(), fd).ok)
        return false;
    auto reader = std::make_unique<CaptureReader>(fd, m_index.Path());
    if (!reader->Start().ok)
        return false;
    m_reader = std::move(reader);
    return true;
}
