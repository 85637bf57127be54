#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

class FrameDefinition;

// Builds the frames of a stepped run on a thread of its own, in order and
// ahead of the sender, so that building and sending overlap on two cores.
// The definition belongs to the builder until the pipeline is destroyed.
class FramePipeline {
public:
    // frameLimit: how many frames the run sends; 0 for a run until stopped.
    FramePipeline(FrameDefinition& definition, int frameLength, int64_t frameLimit);
    // Stops building and waits for the builder.
    ~FramePipeline();
    FramePipeline(const FramePipeline&) = delete;
    FramePipeline& operator=(const FramePipeline&) = delete;

    // The next frame in order, waiting for it; valid until Release.
    const uint8_t* Next();
    void Release();

private:
    static constexpr int64_t kNobody = std::numeric_limits<int64_t>::max();

    void Build();
    uint8_t* Slot(int64_t frameIndex) {
        return m_slots.data() + static_cast<size_t>(frameIndex % m_slotCount) * m_frameLength;
    }

    FrameDefinition& m_definition;
    const size_t m_frameLength;
    const int64_t m_frameLimit;
    const int64_t m_slotCount;
    std::vector<uint8_t> m_slots;

    // Each side publishes its counter per frame but looks at the other's only
    // when it has run out of work, and wakes the other only when it waits for
    // that count: a full ring waits until half of it is free again, so the
    // two threads rarely meet in the kernel.
    alignas(64) std::atomic<int64_t> m_built{0};  // frames ready
    std::atomic<int64_t> m_wakeSenderAt{kNobody};
    alignas(64) std::atomic<int64_t> m_released{0};  // frames sent
    std::atomic<int64_t> m_wakeBuilderAt{kNobody};
    alignas(64) int64_t m_knownBuilt = 0;  // the sender's own copy
    std::atomic<bool> m_stopping{false};
    std::thread m_builder;
};
