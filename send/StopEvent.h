#pragma once

#include <atomic>
#include <chrono>

// Asks a send run to stop. Set by the user interface (or a signal handler),
// tested by the run before every frame; a test that sees it set also clears
// it. The plain form lets the current pause run out; the "now" form also cuts
// it short, for closing the window or a second Ctrl+C.
class StopEvent {
public:
    StopEvent();
    ~StopEvent();
    StopEvent(const StopEvent&) = delete;
    StopEvent& operator=(const StopEvent&) = delete;

    // Both are async-signal-safe.
    void Signal();
    void SignalNow();

    // True, and cleared, when a stop was asked for.
    bool Test() { return m_state.load(std::memory_order_relaxed) != 0 && m_state.exchange(0) != 0; }
    // Forgets a request left over from an earlier run.
    void Reset();

    // Sleeps for ms milliseconds (at least that long) unless SignalNow cuts
    // the pause short; true when it was cut short.
    bool Pause(int ms);
    // Sleeps until deadline in the same way.
    bool PauseUntil(std::chrono::steady_clock::time_point deadline);

private:
    static constexpr int kStop = 1;
    static constexpr int kNow = 2;

    std::atomic<int> m_state{0};
    int m_wakeFd = -1;  // eventfd, readable once SignalNow ran
};
