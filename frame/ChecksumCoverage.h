#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class FrameDefinition;
class MessageSink;

// Where each automatic Internet checksum of a frame is written and which
// bytes of the frame it sums, as the chosen layers describe it: what lets a
// writer that changes bytes of a built frame keep its checksums right
// without building it again.
class ChecksumCoverage {
public:
    // Bytes [offset, offset + length) of the frame, summed as big-endian
    // words counted from offset: its first byte is the high half of a word,
    // whatever the parity of offset in the frame.
    struct Range {
        size_t offset = 0;
        size_t length = 0;
    };
    struct Sum {
        size_t checksumOffset = 0;  // the 16-bit checksum, summed as zero
        std::vector<Range> ranges;
        uint64_t constant = 0;    // words summed that are not in the frame
        bool zeroAsOnes = false;  // UDP: a computed 0 goes out as ffff
    };
    // What a network layer adds to the checksum of the transport layer
    // above it: its addresses, and a routing header's final destination as
    // a constant.
    struct PseudoHeader {
        std::vector<Range> ranges;
        uint64_t constant = 0;
    };

    // The checksums of frame 0 of def, its chosen layers walked as the frame
    // is built. Builds the frame context, so messages may go to sink.
    static ChecksumCoverage Of(const FrameDefinition& def, MessageSink& sink);

    void Add(Sum sum) { m_sums.push_back(std::move(sum)); }
    const std::vector<Sum>& GetSums() const { return m_sums; }

    // Set by the network layer for the transport checksum above it.
    void SetPseudoHeader(PseudoHeader pseudo) { m_pseudoHeader = std::move(pseudo); }
    // A transport checksum that sums the pseudo-header: the sum over
    // [at, end) with the network layer's part and the protocol and length
    // it adds; without a pseudo-header, over [at, end) alone.
    Sum TransportSum(size_t at, size_t end, size_t checksumOffset, uint32_t protocol,
                     bool zeroAsOnes) const;

    // The checksum sum gives over frame as a full build writes it.
    static uint16_t Compute(const Sum& sum, std::span<const uint8_t> frame);

private:
    std::vector<Sum> m_sums;
    std::optional<PseudoHeader> m_pseudoHeader;
};

// The plain integer sum of count bytes as big-endian words, the first byte
// a high half when firstHigh, a low one otherwise. Folded, it gives their
// one's complement sum. Inline: a varied field sums a few bytes per frame.
inline uint64_t SumWords(const uint8_t* bytes, size_t count, bool firstHigh = true) {
    uint64_t sum = 0;
    size_t i = 0;
    if (count != 0 && !firstHigh)
        sum += bytes[i++];
    for (; i + 1 < count; i += 2)
        sum += static_cast<uint64_t>(bytes[i]) << 8 | bytes[i + 1];
    if (i < count)
        sum += static_cast<uint64_t>(bytes[i]) << 8;
    return sum;
}
