#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "CaptureFile.h"
#include "CaptureReader.h"

// Where each frame of a capture file starts, found by one pass of the reader
// that keeps no frame: 8 bytes a frame, and the byte order and interfaces of
// each pcapng section, so that any frame reads again on its own
// (CaptureFrameRows). Frames are numbered as the reader numbers them. One
// thread builds the index while others read what it has found so far.
class CaptureFrameIndex {
public:
    // Where a frame starts and what its section tells how to read it.
    struct Place {
        uint64_t offset = 0;
        CaptureReader::Section section;
    };
    struct Progress {
        int64_t frames = 0;
        uint64_t bytesRead = 0;
        uint64_t fileSize = 0;
        size_t longestFrame = 0;  // bytes captured
        bool finished = false;
        CaptureReadResult result;  // why the pass ended early, once finished
    };

    explicit CaptureFrameIndex(std::string path);
    ~CaptureFrameIndex();
    CaptureFrameIndex(const CaptureFrameIndex&) = delete;
    CaptureFrameIndex& operator=(const CaptureFrameIndex&) = delete;

    // Opens the file and reads its header, at once: refused when it is no
    // capture. Build only after a successful Open.
    CaptureReadResult Open();
    // Passes over the frames until the file ends, breaks off or stop is
    // requested; the frames found stay indexed.
    void Build(std::stop_token stop);
    // The same on a thread of its own; finished is called on that thread
    // when the pass ends. Stop, or destroying the index, ends it at the next
    // frame.
    void BuildInBackground(std::function<void()> finished);
    void Stop();

    // From any thread.
    Progress GetProgress() const;
    // The place of frame number (from 1) among those found so far.
    std::optional<Place> Locate(int64_t number) const;
    const std::string& Path() const { return m_path; }

private:
    struct SectionFrom {
        int64_t firstFrame;
        CaptureReader::Section section;
    };

    void Publish(std::vector<uint64_t>& found, uint64_t bytesRead, size_t longestFrame);

    std::string m_path;
    std::unique_ptr<CaptureReader> m_reader;  // the pass's, from Open until it ends

    mutable std::mutex m_mutex;
    // A deque grows without copying what it holds, so the index never
    // needs twice its size while it grows.
    std::deque<uint64_t> m_offsets;
    std::vector<SectionFrom> m_sections;
    Progress m_progress;

    std::jthread m_builder;  // last: it stops and joins before the rest goes
};
