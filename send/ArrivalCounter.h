#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "FrameStamp.h"
#include "RunArrivals.h"

// Counts the frames one receiving interface sees, by the stamp each carries
// (FrameStamp.h): per run, as RunArrivals counts them; frames of another run,
// or with a damaged stamp, as foreign; frames without a stamp apart.
// Toolkit-free and without a socket, so the receiving ring feeds it and
// tests drive it frame by frame.
class ArrivalCounter {
public:
    // Runs beyond this many are counted as foreign, so that memory stays bounded.
    static constexpr size_t kMostRuns = 16;

    struct Options {
        // Count this run alone; every other run's frames are foreign.
        std::optional<uint64_t> run;
        // Where each run starts, when the receiver is there from the start.
        std::optional<uint64_t> firstSequence;
    };

    struct Totals {
        int64_t frames = 0;     // every frame seen
        int64_t foreign = 0;    // another run's, a run past kMostRuns, or a damaged stamp
        int64_t damaged = 0;    // of foreign: the magic without a right check word
        int64_t unstamped = 0;  // no stamp at all
    };

    explicit ArrivalCounter(const Options& options);

    // One received frame and the kernel's receive time stamp.
    void Count(std::span<const uint8_t> frame, int64_t receivedNs);
    void Count(const StampReading& reading, int64_t receivedNs);

    const Totals& GetTotals() const { return m_totals; }
    // Each run seen, in the order its first frame came; endSequence as
    // RunArrivals::Figures takes it (for the one run of Options::run).
    std::vector<ArrivalFigures> Figures(std::optional<uint64_t> endSequence = std::nullopt) const;

    // Received and lost summed over the runs, for live counts.
    int64_t Received() const;
    int64_t Lost() const;

private:
    RunArrivals* RunOf(uint64_t run);

    Options m_options;
    std::vector<RunArrivals> m_runs;
    Totals m_totals;
};
