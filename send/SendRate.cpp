#include "SendRate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Wording.h"

namespace {

// Readings closer together than this keep the text of the one before: a rate
// over a few milliseconds says more about the timer than about the run.
constexpr double kShortestSpanSeconds = 0.1;

double Seconds(SendProgress::Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

RateFigures RateOver(int64_t frames, int64_t bytes, double seconds, double elapsedSeconds) {
    RateFigures figures;
    figures.elapsedSeconds = elapsedSeconds;
    if (seconds > 0) {
        figures.framesPerSecond = static_cast<double>(frames) / seconds;
        figures.megabitsPerSecond = static_cast<double>(bytes) * 8 / seconds / 1e6;
    }
    return figures;
}

std::string RateText(const RateFigures& figures) {
    const long long tenths = std::llround(std::max(figures.elapsedSeconds, 0.0) * 10);
    // Slow runs keep their fractions.
    const double frames = figures.framesPerSecond;
    const double megabits = figures.megabitsPerSecond;
    char text[128];
    std::snprintf(text, sizeof text, "%.*f frames/s  %.*f Mbit/s  %lld:%02lld:%02lld.%lld",
                  frames < 100 ? 1 : 0, frames, megabits < 1 ? 3 : 1, megabits, tenths / 36000,
                  tenths / 600 % 60, tenths / 10 % 60, tenths % 10);
    return text;
}

std::string AverageText(const RateFigures& figures) {
    return Wording(QV_TEXT("Send", "平均 %1"), {RateText(figures)});
}

std::optional<std::string> RateMeter::Read(const SendProgress& progress,
                                           SendProgress::Clock::time_point now) {
    const SendProgress::Snapshot run = progress.GetSnapshot();
    if (run.run == 0)
        return std::nullopt;
    if (run.end) {
        const double seconds = Seconds(*run.end - run.start);
        return AverageText(RateOver(run.framesSent, run.bytesSent, seconds, seconds));
    }
    if (run.run != m_run) {
        m_run = run.run;
        m_frames = 0;
        m_bytes = 0;
        m_time = run.start;
        m_lastText.clear();
    }
    const double span = Seconds(now - m_time);
    const double elapsed = Seconds(now - run.start);
    if (span >= kShortestSpanSeconds) {
        m_lastText =
            RateText(RateOver(run.framesSent - m_frames, run.bytesSent - m_bytes, span, elapsed));
        m_frames = run.framesSent;
        m_bytes = run.bytesSent;
        m_time = now;
    } else if (m_lastText.empty()) {
        m_lastText = RateText(RateOver(0, 0, 0, elapsed));
    }
    return m_lastText;
}
