#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

class FrameDefinition;
class MessageSink;

// Turns a copy of any frame of a stepped definition into frame i of it in
// place: only the stepped addresses and ports are rewritten, and the
// automatic checksums that cover them are summed from the part that never
// changes (summed once) plus the stepped words, the incremental update of
// RFC 1624. The result is byte for byte what BuildFrame(i) gives.
class FrameStepper {
public:
    // A stepper for def when it steps in a way this follows (IPv4 or IPv6,
    // under any transport), verified against BuildFrame on a set of indexes;
    // nothing when a full build must make each frame instead. Builds frames
    // of def, so the definition's messages may be shown on sink.
    static std::optional<FrameStepper> Make(FrameDefinition& def, MessageSink& sink);

    // True when no byte of the frame depends on the frame index under the
    // layer choice (increments set only in records that are not sent).
    bool IsConstant() const { return m_fieldCount == 0; }

    // frame holds any frame of the definition (GetFrameLength bytes).
    void Step(std::span<uint8_t> frame, uint32_t frameIndex) const;

private:
    // A 16- or 32-bit field that steps with the frame index: base + index x increment.
    struct Field {
        size_t offset = 0;
        uint32_t base = 0;
        uint32_t increment = 0;
        bool wide = false;  // 32 bits (an IPv4 address), else a 16-bit port
    };
    // An automatic checksum over constant words plus some of the fields.
    struct Checksum {
        size_t offset = 0;
        uint64_t constantSum = 0;  // big-endian words of everything else it covers
        uint32_t fieldMask = 0;    // which fields it covers, by index
        bool zeroAsOnes = false;   // UDP: a computed 0 goes out as 0xFFFF
    };

    FrameStepper() = default;
    void AddField(size_t offset, uint32_t base, int increment, bool wide);

    Field m_fields[4];
    size_t m_fieldCount = 0;
    Checksum m_checksums[2];
    size_t m_checksumCount = 0;
};
