#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

// Hand-off of a run's progress from the worker to whoever shows it. The
// worker publishes a frame counter per frame (one atomic store); a reader
// makes the text from it when it wants to, at its own pace, from any thread.
class SendProgress {
public:
    // Worker side.
    void Begin(int frameCount, std::string startText);
    void SetFramesSent(int64_t framesSent) {
        m_framesSent.store(framesSent, std::memory_order_release);
    }
    void Finish(std::string finalText);

    // Reader side: the progress text as it stands, or nothing while the run
    // has not shown any (before its first frame, or when the open failed).
    std::optional<std::string> GetText() const;
    int64_t GetFramesSent() const { return m_framesSent.load(std::memory_order_acquire); }

private:
    mutable std::mutex m_mutex;
    int m_frameCount = 0;
    std::string m_startText;
    std::optional<std::string> m_finalText;
    std::atomic<int64_t> m_framesSent{0};
};
