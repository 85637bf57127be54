#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Receiver.h"

// Which transit figure a report gives: latency for frames this host sent
// (one clock stamps and receives them), jitter for another host's (its
// clock is not ours, so only changes of transit time mean anything).
enum class TransitFigure { Latency, Jitter };

// A run identifier as the stamp and --run spell it: 16 hexadecimal digits.
std::string RunIdText(uint64_t run);

// The report as lines of text: one per run, then the frames set apart and
// the receiving socket's own drops.
std::string ReceiveReportText(const ReceiveReport& report, TransitFigure figure);

// The report as one object of type "receive" (docs/stamp.md lists the keys).
nlohmann::ordered_json ReceiveReportObject(const ReceiveReport& report, TransitFigure figure);

// What a run sent and what the receiving interface counted of it, or the
// sum over the runs of a batch.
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

// A sent run as lines of text: the run's counts and latency, then the frames
// set apart and the receiving socket's own drops.
std::string SentRunText(const SentRun& run);
// A sent run as one flat object (docs/stamp.md lists the keys).
nlohmann::ordered_json SentRunObject(const SentRun& run, const char* type);
