#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "FramePatcher.h"

class FrameDefinition;
class MessageSink;

// Stamps the frames of a run (FrameStamp.h). The stamp's fixed part, the
// magic and the run identifier, is put into the definition's payload once,
// so every frame built from it carries the stamp within its automatic
// lengths and checksums. Per frame, the sequence number, the transmit time
// and the check word are written in place and the checksums over them
// updated incrementally, as varied fields are. The time is read once per
// batch: its frames are handed to the kernel together, after the last of
// them is made, and a clock read per frame would cost more than the rest
// of the stamp.
class FrameStamper {
public:
    // Puts run's stamp into the last bytes of def's payload (converted
    // already); nothing when the payload is shorter than the stamp, or the
    // layers carry none. Builds the frame context, so messages may go to sink.
    static std::optional<FrameStamper> Place(FrameDefinition& def, uint64_t run, MessageSink& sink);

    // Where the stamp starts in the frame.
    size_t GetOffset() const { return m_at; }

    // The frames stamped from now on leave now.
    void TakeSendingTime();

    // Makes frame, a frame of the run whose checksums are right, frame
    // sequence of the run, leaving at the time last taken. Allocates nothing.
    void Stamp(std::span<uint8_t> frame, uint64_t sequence) const;

private:
    FrameStamper(size_t at, FramePatcher patcher, uint32_t fixedCrc)
        : m_at(at), m_patcher(std::move(patcher)), m_fixedCrc(fixedCrc) {}

    size_t m_at;
    FramePatcher m_patcher;
    uint32_t m_fixedCrc;  // the check word's sum over the magic and the run
    int64_t m_sendingNs = 0;
};

// A run identifier for a stamped run, chosen at random.
uint64_t ChooseRunId();
