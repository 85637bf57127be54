#include "FrameSlots.h"

#include <algorithm>

#include "FrameDefinition.h"

namespace {

// Copies of long frames are kept to about this many bytes in all.
constexpr size_t kStorageBytes = 1 << 20;

}  // namespace

FrameSlots::FrameSlots(FrameDefinition& def, size_t maxSlots, MessageSink& sink,
                       std::vector<VariedField> variations, std::optional<FrameStamper> stamper)
    : m_def(def),
      m_sink(sink),
      m_frameLength(static_cast<size_t>(def.GetFrameLength())),
      m_stamper(std::move(stamper)) {
    if (def.m_headers.UsesFrameIndex()) {
        m_stepper = FrameStepper::Make(def, sink);
        if (!m_stepper)
            m_way = Way::Built;
        else if (!m_stepper->IsConstant())
            m_way = Way::Stepped;
    }
    if ((!variations.empty() || m_stamper) && m_way != Way::Built) {
        // The stepper sums its checksums over frame 0's bytes, which a slot
        // holding another frame's varied fields no longer has: its fields
        // are written first among the varied ones instead.
        if (m_way == Way::Stepped) {
            const std::vector<VariedField> stepped = m_stepper->GetVariedFields();
            variations.insert(variations.begin(), stepped.begin(), stepped.end());
        }
        m_way = Way::Varied;
    }

    const size_t length = m_frameLength;
    const size_t copies =
        m_way == Way::Constant ? 1 : std::clamp<size_t>(kStorageBytes / length, 1, maxSlots);
    m_storage.resize(copies * length);
    def.BuildFrame(0, {m_storage.data(), length}, sink);
    for (size_t copy = 1; copy < copies; ++copy)
        std::copy_n(m_storage.begin(), length,
                    m_storage.begin() + static_cast<long>(copy * length));
    const size_t slots = m_way == Way::Constant ? maxSlots : copies;
    for (size_t slot = 0; slot < slots; ++slot)
        m_slots.push_back(m_storage.data() + (m_way == Way::Constant ? 0 : slot * length));
    if (!variations.empty()) {
        m_variator.emplace(std::move(variations), ChecksumCoverage::Of(def, sink),
                           std::span<const uint8_t>(m_storage.data(), length));
    }
}

size_t FrameSlots::Fill(int64_t firstIndex, size_t count) {
    if (m_way == Way::Constant)
        return count;
    for (size_t slot = 0; slot < count; ++slot)
        Make({m_slots[slot], m_frameLength}, firstIndex + static_cast<int64_t>(slot));
    return count;
}

size_t FrameSlots::Make(std::span<uint8_t> frame, int64_t index) {
    const auto wrapped = static_cast<uint32_t>(index);
    if (m_way == Way::Stepped) {
        m_stepper->Step(frame, wrapped);
    } else if (m_way == Way::Built) {
        m_def.BuildFrame(static_cast<int>(wrapped), frame, m_sink);
        if (m_variator)
            m_variator->Vary(frame, static_cast<uint64_t>(index));
    } else if (m_way == Way::Varied && m_variator) {
        m_variator->Vary(frame, static_cast<uint64_t>(index));
    }
    if (m_stamper)
        m_stamper->Stamp(frame, static_cast<uint64_t>(index));
    return m_frameLength;
}

void FrameSlots::BeginBatch() {
    if (m_stamper)
        m_stamper->TakeSendingTime();
}
