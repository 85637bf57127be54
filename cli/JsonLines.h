#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

// --json: one object a line on standard output, keys in English in the order
// written, numbers as numbers. Each line is flushed at once, so that a reader
// sees progress as it happens. Text that is not UTF-8 (a path) has its bad
// bytes replaced.
void PrintJsonLine(const nlohmann::ordered_json& object);

// What one or more send runs did, for their summary.
struct RunTotals {
    int64_t framesSent = 0;  // refused ones included, as the progress text counts them
    int64_t framesRefused = 0;
    double elapsedSeconds = 0;
    double bits = 0;  // Ethernet frame bits handed to the interface

    RunTotals& operator+=(const RunTotals& run);
};

// {"type": type, "framesSent", "framesRefused", "elapsedSeconds",
// "framesPerSecond", "bitsPerSecond"}: the averages over the elapsed time.
nlohmann::ordered_json SummaryObject(const char* type, const RunTotals& totals);
