#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ChecksumCoverage.h"
#include "FramePatcher.h"
#include "VariedField.h"

// Turns a frame into frame i of a run whose fields vary: writes each
// field's value for i over what the frame holds and updates the automatic
// checksums over them incrementally. The frame may hold any frame of the
// run, or any frame built whole before the fields are written: the
// checksums it carries must be right for its bytes. Fields are written in
// their order, so where two overlap the later one's bits stand.
class FrameVariator {
public:
    // fields over frames with the checksums of coverage. Checked against
    // summing every checksum in full over sample frame indexes, starting
    // from firstFrame (a frame whose checksums are right); where they
    // differ, every frame is summed in full.
    FrameVariator(std::vector<VariedField> fields, const ChecksumCoverage& coverage,
                  std::span<const uint8_t> firstFrame);

    // True when checksums follow the fields incrementally.
    bool IsIncremental() const { return m_incremental; }

    // Makes frame frame index. Allocates nothing.
    void Vary(std::span<uint8_t> frame, uint64_t index) const;

private:
    static std::vector<BitRange> RangesOf(const std::vector<VariedField>& fields);
    static void Vary(const FramePatcher& patcher, const std::vector<VariedField>& fields,
                     std::span<uint8_t> frame, uint64_t index);
    std::vector<uint64_t> SampleIndexes() const;

    std::vector<VariedField> m_fields;
    FramePatcher m_patcher;
    bool m_incremental = true;
};
