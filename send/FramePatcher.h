#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ChecksumCoverage.h"

// A run of bits of a frame: bitCount bits (1 to 64) from bitOffset, counted
// from the frame's first bit, the most significant of byte 0.
struct BitRange {
    size_t bitOffset = 0;
    unsigned bitCount = 0;
};

// Writes values into runs of bits of a frame in place and keeps its
// automatic checksums right: a checksum over the bytes a write changes is
// updated from their values before and after (RFC 1624, eqn. 3), so a write
// costs the same in a frame of any length. Whatever writes values per frame
// (variations, a stamp) writes through one.
class FramePatcher {
public:
    enum class Update {
        Incremental,
        Full,  // each checksum summed again: what the incremental update must equal
    };

    // The runs written, within frames of coverage. A checksum whose own
    // bytes a run writes is no longer kept: the run's value stands.
    FramePatcher(const ChecksumCoverage& coverage, std::span<const BitRange> fields,
                 Update update = Update::Incremental);

    // Writes the low bits of value into run field of frame, a frame whose
    // checksums are right, and updates every checksum over its bytes.
    // Allocates nothing.
    void Write(std::span<uint8_t> frame, size_t field, uint64_t value) const;

private:
    // Bytes [first, end) of a run's bytes in one range of a checksum, the
    // first a high half of a word or not.
    struct Piece {
        uint8_t first;
        uint8_t end;
        bool firstHigh;
    };
    // A checksum over some of the run's bytes.
    struct Covered {
        size_t sum;  // in m_sums
        std::vector<Piece> pieces;
    };
    struct Field {
        size_t byteOffset;
        size_t byteCount;  // 1 to 9
        unsigned shift;    // of the run's lowest bit from the end of its last byte
        uint64_t valueMask;
        bool wholeBytes;  // the run is its bytes, written directly
        std::vector<Covered> covered;
    };
    static constexpr size_t kLongestRun = 9;  // bytes 64 bits may span

    void UpdateChecksum(std::span<uint8_t> frame, const Covered& covered, const uint8_t* before,
                        const uint8_t* after) const;

    std::vector<ChecksumCoverage::Sum> m_sums;
    std::vector<Field> m_fields;
    bool m_incremental;
};
