#include "FrameStepper.h"

#include <algorithm>
#include <vector>

#include "FrameDefinition.h"
#include "WireFormat.h"

namespace {

// Consecutive indexes past the first batches, and where carries and wraps happen.
std::vector<uint32_t> VerifiedIndexes() {
    std::vector<uint32_t> indexes;
    for (uint32_t i = 0; i < 40; ++i)
        indexes.push_back(i);
    for (const uint32_t i : {255u, 256u, 65535u, 65536u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu})
        indexes.push_back(i);
    return indexes;
}

}  // namespace

bool FrameStepper::Take(const StepPlan& plan) {
    const auto& fields = plan.GetFields();
    const auto& checksums = plan.GetChecksums();
    if (fields.size() > kMostFields || checksums.size() > kMostChecksums)
        return false;
    std::copy(fields.begin(), fields.end(), m_fields);
    m_fieldCount = fields.size();
    std::copy(checksums.begin(), checksums.end(), m_checksums);
    m_checksumCount = checksums.size();
    return true;
}

std::optional<FrameStepper> FrameStepper::Make(FrameDefinition& def, MessageSink& sink) {
    // A network choice no layer has leaves nothing to plan by.
    const Layer* network = FindNetworkLayer(def.m_networkLayer);
    if (network == nullptr)
        return std::nullopt;

    const auto length = static_cast<size_t>(def.GetFrameLength());
    std::vector<uint8_t> first(length);
    def.BuildFrame(0, first, sink);

    const CHeaders& h = def.m_headers;
    // Checksums and lengths end where the Ethernet trailer begins.
    const auto content = static_cast<size_t>(def.MakeFrameContext(0, sink).ContentLength());
    StepPlan plan(std::span<const uint8_t>(first).first(content));
    const auto networkAt = static_cast<size_t>(h.m_mac.GetHeaderLength());
    network->PlanSteps(h, networkAt, plan);
    if (network->GetNext() == NextLayer::Transport) {
        const size_t transportAt = networkAt + static_cast<size_t>(network->GetLength(h));
        const Layer* transport = FindTransportLayer(def.m_transportLayer);
        if (transport != nullptr &&
            transportAt + static_cast<size_t>(transport->GetLength(h)) <= content)
            transport->PlanSteps(h, transportAt, plan);
    }

    FrameStepper stepper;
    if (!plan.Steps(~0u))
        return stepper;
    if (!stepper.Take(plan))
        return std::nullopt;

    // What the plan does not follow shows here, and the caller builds every frame.
    std::vector<uint8_t> stepped(length);
    std::vector<uint8_t> built(length);
    for (const uint32_t index : VerifiedIndexes()) {
        stepped = first;
        stepper.Step(stepped, index);
        def.BuildFrame(static_cast<int>(index), built, sink);
        if (stepped != built)
            return std::nullopt;
    }
    return stepper;
}

std::vector<VariedField> FrameStepper::GetVariedFields() const {
    std::vector<VariedField> varied;
    for (size_t f = 0; f < m_fieldCount; ++f) {
        const Field& field = m_fields[f];
        if (field.increment == 0)
            continue;
        const unsigned bits = field.wide ? 32 : 16;
        // Counted over every value of the field: the index wraps as the
        // field does, at 2^32 as BuildFrame's index.
        varied.push_back({.bitOffset = field.offset * 8,
                          .bitCount = bits,
                          .mode = VariedField::Mode::Increment,
                          .first = field.base,
                          .step = field.increment,
                          .count = 1ull << bits});
    }
    return varied;
}

void FrameStepper::Step(std::span<uint8_t> frame, uint32_t frameIndex) const {
    uint32_t values[kMostFields];
    for (size_t f = 0; f < m_fieldCount; ++f) {
        const Field& field = m_fields[f];
        uint32_t value = field.base + frameIndex * field.increment;
        if (!field.wide)
            value &= 0xFFFF;
        values[f] = value;
        if (field.increment == 0)
            continue;
        uint8_t* at = frame.data() + field.offset;
        if (field.wide)
            wire::StoreBigEndian32(at, value);
        else
            wire::StoreBigEndian16(at, value);
    }
    for (size_t c = 0; c < m_checksumCount; ++c) {
        const Checksum& checksum = m_checksums[c];
        uint64_t sum = checksum.constantSum;
        for (size_t f = 0; f < m_fieldCount; ++f) {
            if ((checksum.fieldMask >> f & 1) != 0)
                sum += (values[f] >> 16) + (values[f] & 0xFFFF);
        }
        uint32_t value = wire::FoldedComplement(sum);
        if (value == 0 && checksum.zeroAsOnes)
            value = 0xFFFF;
        wire::StoreBigEndian16(frame.data() + checksum.offset, value);
    }
}
