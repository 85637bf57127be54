#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "LatencyHistogram.h"

// What arrived of one stamped run, sequence numbers told apart within a
// window of kSequenceWindow numbers below the highest one that arrived:
//
// - received: sequence numbers that arrived, each once however often it came;
// - duplicated: arrivals of a sequence number that had arrived already;
// - out of order: arrivals (not duplicates) after a higher sequence number
//   of the run had arrived;
// - lost: sequence numbers from the run's first to its last (the highest
//   that arrived, or the last one sent when the sender says) that never
//   arrived, or arrived too late to be placed;
// - out of window: arrivals more than the window ahead of the highest
//   number (far off: they do not move the window) or more than the window
//   behind it (too late to tell new from duplicate): counted, nothing else.
//
// Memory is the window's bitmap and a latency histogram, whatever numbers
// arrive.
struct ArrivalFigures {
    uint64_t run = 0;
    int64_t received = 0;
    int64_t lost = 0;
    int64_t duplicated = 0;
    int64_t outOfOrder = 0;
    int64_t outOfWindow = 0;
    uint64_t firstSequence = 0;    // the lowest the counts cover
    uint64_t highestSequence = 0;  // the highest that arrived
    // From the stamp's time to the kernel's receive time stamp, for a
    // sender on this host; 0s when nothing arrived.
    int64_t latencyMinNs = 0;
    int64_t latencyAverageNs = 0;
    int64_t latencyMedianNs = 0;
    int64_t latency99Ns = 0;
    int64_t latencyMaxNs = 0;
    // RFC 3550's interarrival jitter in nanoseconds (the smoothed change of
    // transit time between arrivals): the sender's clock offset cancels out,
    // so it holds for frames from another host.
    int64_t jitterNs = 0;
};

class RunArrivals {
public:
    static constexpr uint64_t kSequenceWindow = uint64_t{1} << 17;

    // firstSequence: where the run starts when the receiver knows it (0 for
    // a run it watches from its first frame); otherwise the counts start at
    // the lowest number that arrives.
    RunArrivals(uint64_t run, std::optional<uint64_t> firstSequence);

    uint64_t Run() const { return m_run; }
    void Arrive(uint64_t sequence, int64_t sentNs, int64_t receivedNs);
    // endSequence: one past the last sequence number sent, when known, so
    // that frames lost at the run's end count.
    ArrivalFigures Figures(std::optional<uint64_t> endSequence = std::nullopt) const;
    // Of the figures, the two a status bar shows, without the latency's work.
    int64_t Received() const { return m_received; }
    int64_t Lost(std::optional<uint64_t> endSequence = std::nullopt) const;

private:
    bool Seen(uint64_t sequence) const;
    void Mark(uint64_t sequence);
    void ClearEntering(uint64_t first, uint64_t end);

    uint64_t m_run;
    std::optional<uint64_t> m_fixedFirst;
    std::vector<uint64_t> m_window;  // bit (sequence % kSequenceWindow)
    bool m_any = false;
    uint64_t m_lowest = 0;
    uint64_t m_highest = 0;
    int64_t m_received = 0;
    int64_t m_duplicated = 0;
    int64_t m_outOfOrder = 0;
    int64_t m_outOfWindow = 0;
    LatencyHistogram m_latency;
    int64_t m_lastTransitNs = 0;
    double m_jitterNs = 0;
};
