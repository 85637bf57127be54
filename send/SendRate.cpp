#include "SendRate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Wording.h"

namespace {

// The live rate spans at least this long and this many frames, when the
// run has gone on that long.
constexpr std::chrono::seconds kShortestSpan{1};
constexpr int64_t kFewestFrames = 4;

double Seconds(SendProgress::Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

bool FarEnoughBack(const SendProgress::Handed& from, const SendProgress::Handed& to) {
    return from.time <= to.time - kShortestSpan && from.frames <= to.frames - kFewestFrames;
}

}  // namespace

RateFigures RateOver(int64_t frames, int64_t bytes, double seconds, double elapsedSeconds) {
    RateFigures figures;
    figures.elapsedSeconds = elapsedSeconds;
    if (seconds > 0) {
        figures.measured = true;
        figures.framesPerSecond = static_cast<double>(frames) / seconds;
        figures.megabitsPerSecond = static_cast<double>(bytes) * 8 / seconds / 1e6;
    }
    return figures;
}

std::string RateText(const RateFigures& figures) {
    const long long tenths = std::llround(std::max(figures.elapsedSeconds, 0.0) * 10);
    char time[64];
    std::snprintf(time, sizeof time, "%lld:%02lld:%02lld.%lld", tenths / 36000, tenths / 600 % 60,
                  tenths / 10 % 60, tenths % 10);
    if (!figures.measured)
        return std::string("- frames/s  - Mbit/s  ") + time;
    // Slow runs keep their fractions.
    const double frames = figures.framesPerSecond;
    const double megabits = figures.megabitsPerSecond;
    char text[128];
    std::snprintf(text, sizeof text, "%.*f frames/s  %.*f Mbit/s  %s", frames < 100 ? 1 : 0, frames,
                  megabits < 1 ? 3 : 1, megabits, time);
    return text;
}

std::string AverageText(const RateFigures& figures) {
    return Wording(QV_TEXT("Send", "平均 %1"), {RateText(figures)});
}

std::optional<RateFigures> RateMeter::ReadFigures(const SendProgress& progress,
                                                  SendProgress::Clock::time_point now) {
    return FiguresOf(progress.GetSnapshot(), now);
}

std::optional<RateFigures> RateMeter::FiguresOf(const SendProgress::Snapshot& run,
                                                SendProgress::Clock::time_point now) {
    if (run.run == 0)
        return std::nullopt;
    const SendProgress::Handed& last = run.last;
    if (run.end) {
        // Over the frames after the first handed: the first's own time is unknown.
        return RateOver(last.frames - run.first.frames, last.bytes - run.first.bytes,
                        Seconds(last.time - run.first.time), Seconds(*run.end - run.start));
    }
    if (run.run != m_run) {
        m_run = run.run;
        m_seen.clear();
    }
    const double elapsed = Seconds(now - run.start);
    if (last.frames == 0)
        return RateOver(0, 0, 0, elapsed);
    if (m_seen.empty() || m_seen.back().frames != last.frames)
        m_seen.push_back(last);
    while (m_seen.size() > 1 && FarEnoughBack(m_seen[1], last))
        m_seen.pop_front();
    const SendProgress::Handed& from =
        FarEnoughBack(m_seen.front(), last) ? m_seen.front() : run.first;
    const int64_t frames = last.frames - from.frames;
    if (frames <= 0)
        return RateOver(0, 0, 0, elapsed);
    // Up to the last frame handed, while frames come as often as they did;
    // once they are late, up to now less one usual gap.
    const SendProgress::Clock::duration span = last.time - from.time;
    const SendProgress::Clock::time_point until = std::max(last.time, now - span / frames);
    return RateOver(frames, last.bytes - from.bytes, Seconds(until - from.time), elapsed);
}

std::optional<std::string> RateMeter::Read(const SendProgress& progress,
                                           SendProgress::Clock::time_point now) {
    const SendProgress::Snapshot run = progress.GetSnapshot();
    const std::optional<RateFigures> figures = FiguresOf(run, now);
    if (!figures)
        return std::nullopt;
    return run.end ? AverageText(*figures) : RateText(*figures);
}
