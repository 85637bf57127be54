#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

// Hand-off of a run's progress from the worker to whoever shows it. The
// worker publishes, per frame or batch, how many frames (and bytes) it has
// handed and when (a few atomic stores); a reader makes the text and the
// rate from it when it wants to, at its own pace, from any thread.
class SendProgress {
public:
    using Clock = std::chrono::steady_clock;

    // Frames, and their bytes, handed to the interface by a moment of the run.
    struct Handed {
        int64_t frames = 0;
        int64_t bytes = 0;
        Clock::time_point time;
    };

    // What a reader needs for the rate of the run shown last.
    struct Snapshot {
        int run = 0;  // counts the runs begun; 0 before the first
        int64_t framesSent = 0;
        Clock::time_point start;
        std::optional<Clock::time_point> end;  // once the run has ended
        // The first frames handed (one frame, or the first batch) and the
        // latest; no frames before the first.
        Handed first;
        Handed last;
    };

    // Worker side.
    void Begin(int frameCount, std::string startText);
    // framesSent frames of bytesSent bytes in all (their lengths may vary)
    // have been handed by handedAt.
    void SetFramesSent(int64_t framesSent, int64_t bytesSent, Clock::time_point handedAt);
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
    Clock::time_point m_start;
    std::optional<Clock::time_point> m_end;
    std::string m_startText;
    std::string m_notice;
    std::optional<std::string> m_finalText;
    std::atomic<int64_t> m_framesSent{0};
    // The handed moments, read together: odd while the worker writes them.
    std::atomic<uint32_t> m_handedVersion{0};
    std::atomic<int64_t> m_firstFrames{0};
    std::atomic<int64_t> m_firstBytes{0};
    std::atomic<Clock::rep> m_firstTime{0};
    std::atomic<int64_t> m_lastBytes{0};
    std::atomic<Clock::rep> m_lastTime{0};

    void WriteHanded(const Handed& first, const Handed& last);
    void ReadHanded(Snapshot& snapshot) const;
};
