#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ArrivalCounter.h"
#include "Receiver.h"

// What a stamped run sent and what the receiving interface counted of it,
// or the sum over the runs of a batch.
struct SentRun {
    int64_t sent = 0;
    ArrivalFigures arrivals;
    ArrivalCounter::Totals totals;
    int64_t socketDrops = 0;
    std::optional<int> cpu;
    size_t ringBytes = 0;
    // A sum's latencies keep no median or percentile: its runs' histograms
    // are gone.
    bool summed = false;
};

// A run of run identifier run that sent sent frames, from the report of a
// receiver that counted it alone.
SentRun SentRunOf(uint64_t run, int64_t sent, const ReceiveReport& report);
// Adds one run's figures to a sum of runs.
void AddSentRun(SentRun& sum, const SentRun& run);
