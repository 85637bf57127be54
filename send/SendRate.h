#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "SendProgress.h"

// The rate of a send run as the status bar and the command line show it.
struct RateFigures {
    bool measured = false;  // false until two moments with frames between them were seen
    double framesPerSecond = 0;
    double megabitsPerSecond = 0;  // Ethernet frame bytes, as sent (no preamble, no FCS)
    double elapsedSeconds = 0;     // since the run began
};

// frames of bytes in all sent in seconds, elapsedSeconds into the run; not
// measured over no time.
RateFigures RateOver(int64_t frames, int64_t bytes, double seconds, double elapsedSeconds);

// "812345 frames/s  389.9 Mbit/s  0:00:05.2"; "- frames/s  - Mbit/s  0:00:00.4"
// before the rate is measured.
std::string RateText(const RateFigures& figures);
// "平均 " and the rate text of a whole run.
std::string AverageText(const RateFigures& figures);

// Reads a run's rate at a reader's own pace. While the run goes, over the
// moments frames were handed, at least a second and several frames apart
// (or since the first frame), so that a slow run reads steady; a run that
// stalls reads slower as the time goes. Once it has ended, its average from
// the first frame handed to the last.
class RateMeter {
public:
    // Nothing before the first run began.
    std::optional<RateFigures> ReadFigures(const SendProgress& progress,
                                           SendProgress::Clock::time_point now);
    std::optional<std::string> Read(const SendProgress& progress,
                                    SendProgress::Clock::time_point now);
    std::optional<std::string> Read(const SendProgress& progress) {
        return Read(progress, SendProgress::Clock::now());
    }

private:
    std::optional<RateFigures> FiguresOf(const SendProgress::Snapshot& run,
                                         SendProgress::Clock::time_point now);

    int m_run = 0;
    // Moments seen while the run goes, oldest first; the first of them is
    // where the rate is taken from once it is far enough back.
    std::deque<SendProgress::Handed> m_seen;
};
