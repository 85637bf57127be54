#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// The progress line of a send run.

// "開始 hh:mm:ss" for the local time t.
std::string StartText(std::time_t t);
// " 完了 hh:mm:ss " (with both blanks) for the local time t.
std::string EndText(std::time_t t);
// "N/M start" while counting to M, "N start" for a run without a count.
std::string RunningText(int64_t framesSent, int frameCount, const std::string& startText);
// Added to the final text when the interface refused frames.
std::string RefusedText(int64_t framesRefused);
