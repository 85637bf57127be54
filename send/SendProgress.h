#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

// Hand-off of a run's progress from the worker to whoever shows it. The
// worker publishes a frame counter per frame or batch (one atomic store); a
// reader makes the text and the rate from it when it wants to, at its own
// pace, from any thread.
class SendProgress {
public:
    using Clock = std::chrono::steady_clock;

    // What a reader needs for the rate of the run shown last.
    struct Snapshot {
        int run = 0;  // counts the runs begun; 0 before the first
        int64_t framesSent = 0;
        int64_t bytesSent = 0;
        Clock::time_point start;
        std::optional<Clock::time_point> end;  // once the run has ended
    };

    // Worker side. frameLength is 0 when the frames' lengths vary: their
    // bytes are then told with SetBytesSent, before the frames.
    void Begin(int frameCount, std::string startText, int frameLength);
    void SetFramesSent(int64_t framesSent) {
        m_framesSent.store(framesSent, std::memory_order_release);
    }
    void SetBytesSent(int64_t bytesSent) {
        m_bytesSent.store(bytesSent, std::memory_order_release);
    }
    // Something the user should know about the run as it goes (said once).
    void SetNotice(std::string notice);
    void Finish(std::string finalText);

    // Reader side: the progress text as it stands, or nothing while the run
    // has not shown any (before its first frame, or when the open failed).
    std::optional<std::string> GetText() const;
    int64_t GetFramesSent() const { return m_framesSent.load(std::memory_order_acquire); }
    std::string GetNotice() const;
    Snapshot GetSnapshot() const;

private:
    mutable std::mutex m_mutex;
    int m_run = 0;
    int m_frameCount = 0;
    int m_frameLength = 0;
    Clock::time_point m_start;
    std::optional<Clock::time_point> m_end;
    std::string m_startText;
    std::string m_notice;
    std::optional<std::string> m_finalText;
    std::atomic<int64_t> m_framesSent{0};
    std::atomic<int64_t> m_bytesSent{0};
};
