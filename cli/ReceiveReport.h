#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Receiver.h"
#include "SentRun.h"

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

// A sent run as lines of text: the run's counts and latency, then the frames
// set apart and the receiving socket's own drops.
std::string SentRunText(const SentRun& run);
// A sent run as one flat object (docs/stamp.md lists the keys).
nlohmann::ordered_json SentRunObject(const SentRun& run, const char* type);
