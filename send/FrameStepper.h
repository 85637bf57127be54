#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "StepPlan.h"
#include "VariedField.h"

class FrameDefinition;
class MessageSink;

// Turns a copy of any frame of a stepped definition into frame i of it in
// place: only the fields the layers' step plan names are rewritten, and the
// automatic checksums that cover them are summed from the part that never
// changes (summed once) plus the stepped words, the incremental update of
// RFC 1624. The result is byte for byte what BuildFrame(i) gives.
class FrameStepper {
public:
    // A stepper for def when its layers plan how it steps, verified against
    // BuildFrame on a set of indexes;
    // nothing when a full build must make each frame instead. Builds frames
    // of def, so the definition's messages may be shown on sink.
    static std::optional<FrameStepper> Make(FrameDefinition& def, MessageSink& sink);

    // True when no byte of the frame depends on the frame index under the
    // layer choice (increments set only in records that are not sent).
    bool IsConstant() const { return m_fieldCount == 0; }

    // frame holds any frame of the definition (GetFrameLength bytes).
    void Step(std::span<uint8_t> frame, uint32_t frameIndex) const;

    // The fields that step, as fields that vary with the frame index: what
    // writes them among other varied fields, whose checksums the stepper's
    // sums over frame 0 would not follow.
    std::vector<VariedField> GetVariedFields() const;

private:
    using Field = StepPlan::Field;
    using Checksum = StepPlan::Checksum;
    // Room enough for what the layers step; a plan with more is built whole.
    static constexpr size_t kMostFields = 8;
    static constexpr size_t kMostChecksums = 4;

    FrameStepper() = default;
    // False when the plan does not fit.
    bool Take(const StepPlan& plan);

    Field m_fields[kMostFields];
    size_t m_fieldCount = 0;
    Checksum m_checksums[kMostChecksums];
    size_t m_checksumCount = 0;
};
