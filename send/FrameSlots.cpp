#include "FrameSlots.h"

#include <algorithm>

#include "FrameDefinition.h"

namespace {

// Copies of long frames are kept to about this many bytes in all.
constexpr size_t kStorageBytes = 1 << 20;

}  // namespace

FrameSlots::FrameSlots(FrameDefinition& def, size_t maxSlots, MessageSink& sink)
    : m_def(def), m_sink(sink), m_frameLength(static_cast<size_t>(def.GetFrameLength())) {
    if (def.m_headers.UsesFrameIndex()) {
        m_stepper = FrameStepper::Make(def, sink);
        if (!m_stepper)
            m_way = Way::Built;
        else if (!m_stepper->IsConstant())
            m_way = Way::Stepped;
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
    if (m_way == Way::Stepped)
        m_stepper->Step(frame, wrapped);
    else if (m_way == Way::Built)
        m_def.BuildFrame(static_cast<int>(wrapped), frame, m_sink);
    return m_frameLength;
}
