#pragma once

#include <string>
#include <string_view>

// One row of a batch list: the frame file's name, its full path and the
// pause after its send in milliseconds, all as text.
struct BatchLine {
    std::string name;
    std::string fullPath;
    std::string interval;

    bool operator==(const BatchLine&) const = default;
};

// Splits a line at commas: runs of commas count as one, each field is trimmed
// of blanks and control characters tab to carriage return, an empty token
// ends the parse, and anything after the third field is ignored.
BatchLine ParseBatchLine(std::string_view line);

// The in-memory form "name,full path,interval\n".
std::string BuildBatchLine(const BatchLine& line);

// The pause a row's interval text asks for: its leading decimal digits,
// 0 without digits, clamped to what a timer takes (0 to 2147483647 ms).
int BatchPauseMs(std::string_view interval);
