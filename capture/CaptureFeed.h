#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "CaptureFile.h"
#include "CaptureReader.h"
#include "FrameFeed.h"

// The frames of a capture file for a send run, byte for byte, read as they
// are sent: one frame ahead, never the whole file. A range of frames
// (numbered from 1 as capture tools number them) is sent a number of times
// over, each time from its first frame again. A frame that is not Ethernet,
// or a file that breaks off, ends the frames; Result() says why.
class CaptureFeed final : public FrameFeed {
public:
    struct Range {
        int64_t first = 1;
        int64_t last = 0;  // 0: to the end
    };

    // loops: how many times the range is sent, 0 until stopped.
    CaptureFeed(std::string path, Range range, int loops);

    // Opens the file and reads its first frame to send: refused when the
    // file is no capture or holds no such frame, or that frame is no Ethernet.
    CaptureReadResult Open();

    size_t GetLongestFrame() const override;
    bool HasFixedLength() const override { return false; }
    size_t GetSlotCount() const override;
    size_t Make(std::span<uint8_t> room, int64_t index) override;
    size_t Fill(int64_t firstIndex, size_t count) override;
    std::span<const uint8_t> GetSlotFrame(size_t slot) const override;
    size_t LengthAhead(size_t ahead) const override;
    int64_t BytesOf(int64_t) const override { return m_bytesMade; }
    int64_t GetFramesMade() const { return m_framesMade; }

    // The frame Make or Fill takes next: whether there is one, when it was
    // captured (nanoseconds) and the loop it belongs to (from 1).
    bool HasNext() const { return m_hasNext; }
    int64_t NextTimestamp() const { return m_next.timestampNs; }
    int NextLoop() const { return m_loop; }

    // Why the frames ended early, once they have; ok when they ran out.
    const CaptureReadResult& Result() const { return m_result; }

private:
    // Reads the frame after the one taken, in range, looping.
    void Advance();
    bool Fail(const std::string& message);

    std::string m_path;
    Range m_range;
    int m_loops;
    std::unique_ptr<CaptureReader> m_reader;
    CaptureReadResult m_result;

    CapturedFrame m_next;
    bool m_hasNext = false;
    int m_loop = 1;
    bool m_loopHasFrames = false;
    // Where the range's first frame starts, to read it again on each loop.
    bool m_firstFound = false;
    uint64_t m_firstOffset = 0;
    CaptureReader::Section m_firstSection;

    int64_t m_framesMade = 0;
    int64_t m_bytesMade = 0;
    std::vector<uint8_t> m_storage;  // the slots' frames, one after another
    std::vector<std::span<const uint8_t>> m_slots;
    std::vector<size_t> m_slotOffsets;
};
