#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "SendProgress.h"

// The rate of a send run as the status bar and the command line show it.
struct RateFigures {
    double framesPerSecond = 0;
    double megabitsPerSecond = 0;  // Ethernet frame bytes, as sent (no preamble, no FCS)
    double elapsedSeconds = 0;     // since the run began
};

// frames of bytes in all sent in seconds, elapsedSeconds into the run.
RateFigures RateOver(int64_t frames, int64_t bytes, double seconds, double elapsedSeconds);

// "812345 frames/s  389.9 Mbit/s  0:00:05.2"
std::string RateText(const RateFigures& figures);
// "平均 " and the rate text of a whole run.
std::string AverageText(const RateFigures& figures);

// Reads a run's rate at a reader's own pace: while the run goes, over the
// time since the previous reading; once it has ended, its average.
class RateMeter {
public:
    // Nothing before the first run began.
    std::optional<std::string> Read(const SendProgress& progress,
                                    SendProgress::Clock::time_point now);
    std::optional<std::string> Read(const SendProgress& progress) {
        return Read(progress, SendProgress::Clock::now());
    }

private:
    int m_run = 0;
    int64_t m_frames = 0;
    int64_t m_bytes = 0;
    SendProgress::Clock::time_point m_time;
    std::string m_lastText;
};
