#include "FrameVariator.h"

#include <algorithm>
#include <stdexcept>

FrameVariator::FrameVariator(std::vector<VariedField> fields, const ChecksumCoverage& coverage,
                             std::span<const uint8_t> firstFrame)
    : m_fields(std::move(fields)), m_patcher(coverage, RangesOf(m_fields)) {
    for (const VariedField& field : m_fields) {
        if (field.bitCount == 0 || field.bitCount > 64 || field.count == 0 ||
            field.bitOffset + field.bitCount > firstFrame.size() * 8)
            throw std::invalid_argument("FrameVariator: a field outside the frame");
    }
    // The incremental update carried from frame to frame, out of order
    // too, against each frame summed in full from the first.
    const FramePatcher full(coverage, RangesOf(m_fields), FramePatcher::Update::Full);
    std::vector<uint8_t> carried(firstFrame.begin(), firstFrame.end());
    std::vector<uint8_t> summed(firstFrame.size());
    for (const uint64_t index : SampleIndexes()) {
        Vary(m_patcher, m_fields, carried, index);
        std::copy(firstFrame.begin(), firstFrame.end(), summed.begin());
        Vary(full, m_fields, summed, index);
        if (carried != summed) {
            m_patcher = full;
            m_incremental = false;
            return;
        }
    }
}

void FrameVariator::Vary(std::span<uint8_t> frame, uint64_t index) const {
    Vary(m_patcher, m_fields, frame, index);
}

void FrameVariator::Vary(const FramePatcher& patcher, const std::vector<VariedField>& fields,
                         std::span<uint8_t> frame, uint64_t index) {
    for (size_t f = 0; f < fields.size(); ++f)
        patcher.Write(frame, f, fields[f].ValueAt(index));
}

std::vector<BitRange> FrameVariator::RangesOf(const std::vector<VariedField>& fields) {
    std::vector<BitRange> ranges;
    for (const VariedField& field : fields)
        ranges.push_back({field.bitOffset, field.bitCount});
    return ranges;
}

// The first frames, where each field wraps, where 16- and 32-bit indexes
// carry, and back to the start.
std::vector<uint64_t> FrameVariator::SampleIndexes() const {
    std::vector<uint64_t> indexes;
    for (uint64_t i = 0; i < 40; ++i)
        indexes.push_back(i);
    for (const VariedField& field : m_fields) {
        if (field.mode != VariedField::Mode::Random)
            indexes.insert(indexes.end(), {field.count - 1, field.count, field.count + 1});
    }
    indexes.insert(indexes.end(),
                   {255, 256, 65535, 65536, 0xffffffff, 0x100000000, ~0ull, 0, 7, 3});
    return indexes;
}
