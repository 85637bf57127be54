#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "FramePacing.h"
#include "RateSetting.h"
#include "StopEvent.h"
#include "TransmitRate.h"

// Bytes a frame takes on the wire beyond those handed to the interface:
// preamble and SFD 8, FCS 4, inter-frame gap 12; a frame shorter than the
// wire's least is padded to it first.
inline constexpr int kWireOverheadBytes = 8 + 4 + 12;
inline constexpr int kLeastWireFrameBytes = 60;  // FCS not counted

// A rate resolved for pacing: so many frames, or bits, a second.
struct Pace {
    TransmitRate rate;          // as asked, for the report of a shortfall
    double perSecond = 0;       // frames, or bits when countsBits
    bool countsBits = false;    // a frame costs its bits rather than one
    bool wireOverhead = false;  // a frame's bits include its wire overhead
    int burst = 1;              // frames back to back per period

    // What a frame of frameLength bytes costs of perSecond.
    double CostOf(int frameLength) const;
};

// The pace of rate; a percentage of the link needs the link's speed in
// Mbit/s (and counts the wire overhead, as the link's speed does): nothing
// without it.
std::optional<Pace> PaceOf(const TransmitRate& rate, int burst, bool wireOverhead,
                           std::optional<int> linkSpeedMbit);

// When each frame of a run is due, from the run's start, taking the frames
// in order: a frame is due once the frames before it have had their share
// of the rate, and the frames of a burst are due with its first. The
// lengths may differ from frame to frame (a capture's), which matters to a
// bit rate only.
class SendPacer final : public FramePacing {
public:
    explicit SendPacer(const Pace& pace);

    // The first frame is due at start, before any is taken.
    void Begin(Clock::time_point start) override { m_start = start; }
    // When the next frame is due: its own length never delays it.
    Clock::time_point NextDue() override;
    void Take(int frameLength) override;
    bool CountsLengths() const override { return m_pace.countsBits; }
    // The shortfall's text, when ShortfallOf finds one for the rate asked.
    std::string ShortfallText(Clock::time_point lastHanded) const override;

    Clock::time_point GetStart() const { return m_start; }
    // When the last frame taken was due; the start before any.
    Clock::time_point GetLastDue() const { return TimeAt(m_lastBurstCost); }
    int64_t GetFramesTaken() const { return m_taken; }

private:
    Clock::time_point TimeAt(double cost) const;
    bool StartsBurst() const { return m_taken % m_pace.burst == 0; }

    Pace m_pace;
    Clock::time_point m_start;
    int64_t m_taken = 0;
    double m_cost = 0;           // of the frames taken
    double m_lastBurstCost = 0;  // of the frames before the burst of the last frame taken
};

// What a paced run reached: asked and achieved in the rate's own unit.
struct RateShortfall {
    TransmitRate asked;
    TransmitRate achieved;
};

// A run whose last frame was handed at lastHanded, when pacer says it was due
// at its last due time: the rate it achieved (to four digits), when short of
// rate by more than 1 % and more than 10 ms of lateness.
std::optional<RateShortfall> ShortfallOf(const SendPacer& pacer, const TransmitRate& rate,
                                         SendPacer::Clock::time_point lastHanded);

// The pace setting asks for on device, or why it cannot pace a run there (a
// rate that does not read, a burst below 1, a percentage of a link that
// reports no speed); nothing paced and no refusal for an empty rate.
struct PaceChoice {
    std::optional<Pace> pace;
    std::optional<TransmitRate> rate;  // as asked
    std::string refusal;
};
PaceChoice ChoosePace(const RateSetting& setting, const std::string& device);

// Waits until due: sleeps until shortly before, then watches the clock, since
// a sleep wakes up to tens of microseconds late on a busy machine, more than
// the gap between frames at 100000 a second. True when SignalNow cut the
// sleep short.
bool WaitUntilDue(StopEvent& stop, SendPacer::Clock::time_point due);

// While it lives, the calling thread's sleeps end when asked, not up to the
// timer slack (50 µs by default) later; only when wanted (a paced run).
class PreciseWakeUps {
public:
    explicit PreciseWakeUps(bool wanted);
    ~PreciseWakeUps();
    PreciseWakeUps(const PreciseWakeUps&) = delete;
    PreciseWakeUps& operator=(const PreciseWakeUps&) = delete;

private:
    int m_slack = 0;  // to restore; 0 when unchanged
};
