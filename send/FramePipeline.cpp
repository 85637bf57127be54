#include "FramePipeline.h"

#include <algorithm>
#include <cstring>

#include "FrameDefinition.h"

namespace {

// About a megabyte of frames ahead, at least two.
constexpr size_t kAheadBytes = 1 << 20;
constexpr int64_t kMaxSlots = 256;

// Waits until counter reaches target; the other side wakes it through wakeAt.
void WaitFor(std::atomic<int64_t>& counter, std::atomic<int64_t>& wakeAt, int64_t target,
             const std::atomic<bool>& stopping) {
    wakeAt.store(target);
    for (int64_t seen = counter.load(); seen < target && !stopping.load(); seen = counter.load()) {
        counter.wait(seen);
    }
    wakeAt.store(std::numeric_limits<int64_t>::max());
}

void Publish(std::atomic<int64_t>& counter, std::atomic<int64_t>& wakeAt, int64_t value) {
    counter.store(value);
    if (value >= wakeAt.load())
        counter.notify_all();
}

}  // namespace

FramePipeline::FramePipeline(FrameDefinition& definition, int frameLength, int64_t frameLimit)
    : m_definition(definition),
      m_frameLength(static_cast<size_t>(std::max(frameLength, 1))),
      m_frameLimit(frameLimit),
      m_slotCount(
          std::clamp<int64_t>(static_cast<int64_t>(kAheadBytes / m_frameLength), 2, kMaxSlots)),
      m_slots(static_cast<size_t>(m_slotCount) * m_frameLength),
      m_builder([this] { Build(); }) {}

FramePipeline::~FramePipeline() {
    m_stopping.store(true);
    m_released.fetch_add(1);  // a change, so a builder waiting for a slot wakes up
    m_released.notify_all();
    m_builder.join();
}

void FramePipeline::Build() {
    int64_t knownReleased = 0;
    for (int64_t i = 0; m_frameLimit == 0 || i < m_frameLimit; ++i) {
        if (i - knownReleased >= m_slotCount) {
            knownReleased = m_released.load(std::memory_order_acquire);
            if (i - knownReleased >= m_slotCount) {
                WaitFor(m_released, m_wakeBuilderAt, i - m_slotCount / 2, m_stopping);
                knownReleased = m_released.load(std::memory_order_acquire);
            }
        }
        if (m_stopping.load(std::memory_order_relaxed))
            return;
        // Past 2^31 frames the index wraps, as the stepped fields do anyway.
        const uint8_t* frame = m_definition.BuildFrame(static_cast<int>(i));
        std::memcpy(Slot(i), frame, m_frameLength);
        Publish(m_built, m_wakeSenderAt, i + 1);
    }
}

const uint8_t* FramePipeline::Next() {
    const int64_t next = m_released.load(std::memory_order_relaxed);
    if (next >= m_knownBuilt) {
        m_knownBuilt = m_built.load(std::memory_order_acquire);
        if (next >= m_knownBuilt) {
            WaitFor(m_built, m_wakeSenderAt, next + 1, m_stopping);
            m_knownBuilt = m_built.load(std::memory_order_acquire);
        }
    }
    return Slot(next);
}

void FramePipeline::Release() {
    Publish(m_released, m_wakeBuilderAt, m_released.load(std::memory_order_relaxed) + 1);
}
