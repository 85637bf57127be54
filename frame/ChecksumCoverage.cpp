#include "ChecksumCoverage.h"

#include <algorithm>

#include "FrameDefinition.h"
#include "WireFormat.h"

ChecksumCoverage ChecksumCoverage::Of(const FrameDefinition& def, MessageSink& sink) {
    const FrameContext frame = def.MakeFrameContext(0, sink);
    ChecksumCoverage coverage;
    for (const PlacedLayer& placed : def.GetPlacedLayers())
        placed.layer->DescribeChecksums(def.m_headers, placed.at, frame, coverage);
    return coverage;
}

ChecksumCoverage::Sum ChecksumCoverage::TransportSum(size_t at, size_t end, size_t checksumOffset,
                                                     uint32_t protocol, bool zeroAsOnes) const {
    Sum sum{.checksumOffset = checksumOffset, .ranges = {}, .zeroAsOnes = zeroAsOnes};
    if (m_pseudoHeader) {
        sum.ranges = m_pseudoHeader->ranges;
        // The length as the build sums it, in 16 bits.
        sum.constant = m_pseudoHeader->constant + protocol + ((end - at) & 0xffff);
    }
    sum.ranges.push_back({at, end - at});
    return sum;
}

uint16_t ChecksumCoverage::Compute(const Sum& sum, std::span<const uint8_t> frame) {
    uint64_t total = sum.constant;
    for (const Range& range : sum.ranges) {
        const size_t end = range.offset + range.length;
        total += SumWords(frame.data() + range.offset, range.length);
        // The checksum's own bytes count as zero: the integer sum is exact,
        // so taking them out again leaves the sum without them.
        const size_t from = std::max(range.offset, sum.checksumOffset);
        const size_t to = std::min(end, sum.checksumOffset + 2);
        if (from < to)
            total -= SumWords(frame.data() + from, to - from, (from - range.offset) % 2 == 0);
    }
    const uint16_t checksum = wire::FoldedComplement(total);
    return checksum == 0 && sum.zeroAsOnes ? 0xffff : checksum;
}
