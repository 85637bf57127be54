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
// updated incrementally, as varied fields are.
class FrameStamper {
public:
    // Puts run's stamp into the last bytes of def's payload (converted
    // already); nothing when the payload is shorter than the stamp, or the
    // layers carry none. Builds the frame context, so messages may go to sink.
    static std::optional<FrameStamper> Place(FrameDefinition& def, uint64_t run, MessageSink& sink);

    // Where the stamp starts in the frame.
    size_t GetOffset() const { return m_at; }

    // Makes frame, a frame of the run whose checksums are right, frame
    // sequence of the run, leaving now. Allocates nothing.
    void Stamp(std::span<uint8_t> frame, uint64_t sequence) const;

private:
    FrameStamper(size_t at, FramePatcher patcher) : m_at(at), m_patcher(std::move(patcher)) {}

    size_t m_at;
    FramePatcher m_patcher;
};

// A run identifier for a stamped run, chosen at random.
uint64_t ChooseRunId();
