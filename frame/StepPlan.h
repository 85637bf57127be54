#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

// What of a frame steps with the frame index, as its layers describe it:
// fields that grow by a fixed increment per frame, and the automatic
// checksums over them, each summed once over what never changes (the
// incremental update of RFC 1624). A stepper in send/ carries it out.
class StepPlan {
public:
    // A 16- or 32-bit field: base + index x increment, wrapping.
    struct Field {
        size_t offset = 0;
        uint32_t base = 0;
        uint32_t increment = 0;
        bool wide = false;  // 32 bits, else 16
    };
    struct Checksum {
        size_t offset = 0;
        uint64_t constantSum = 0;  // big-endian words of everything else it covers
        uint32_t fieldMask = 0;    // the fields it covers, one bit each by index
        bool zeroAsOnes = false;   // UDP: a computed 0 goes out as 0xFFFF
    };
    // What a network layer adds to the checksum of the transport layer above it.
    struct PseudoHeader {
        uint64_t constantSum = 0;
        uint32_t fieldMask = 0;
    };
    struct Hole {
        size_t offset;  // from the start of the summed range
        size_t width;
    };

    // firstFrame: frame 0, from which the fields take their bases.
    explicit StepPlan(std::span<const uint8_t> firstFrame) : m_frame(firstFrame) {}

    size_t GetFrameLength() const { return m_frame.size(); }
    // Adds the field at offset and returns its bit for a field mask.
    uint32_t AddField(size_t offset, bool wide, int increment);
    void AddChecksum(const Checksum& checksum) { m_checksums.push_back(checksum); }
    // True when a field of mask changes from frame to frame.
    bool Steps(uint32_t mask) const;
    // Sum of the big-endian words of frame bytes [from, to), holes as zeros.
    uint64_t SumWithHoles(size_t from, size_t to, std::initializer_list<Hole> holes) const;

    // Set by the network layer for the transport layer's checksum.
    std::optional<PseudoHeader> m_pseudoHeader;

    const std::vector<Field>& GetFields() const { return m_fields; }
    const std::vector<Checksum>& GetChecksums() const { return m_checksums; }

private:
    std::span<const uint8_t> m_frame;
    std::vector<Field> m_fields;
    std::vector<Checksum> m_checksums;
};
