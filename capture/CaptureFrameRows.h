#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CaptureImport.h"

class CaptureFrameIndex;
class CaptureReader;

// The rows of a capture's frame list, made when they are asked for: each
// frame read again from its place in the index and summarised, the rows
// asked for last kept, so that memory follows the rows shown, not the file.
class CaptureFrameRows {
public:
    explicit CaptureFrameRows(const CaptureFrameIndex& index);
    ~CaptureFrameRows();
    CaptureFrameRows(const CaptureFrameRows&) = delete;
    CaptureFrameRows& operator=(const CaptureFrameRows&) = delete;

    // The entry of frame number (from 1) of those indexed; nullptr when it
    // cannot be read again (the file changed since).
    const CaptureFrameEntry* Row(int64_t number);

private:
    bool OpenReader();

    const CaptureFrameIndex& m_index;
    std::unique_ptr<CaptureReader> m_reader;
    // Row n lives at n % size: a list shows far fewer rows at once.
    std::vector<CaptureFrameEntry> m_recent;
};
