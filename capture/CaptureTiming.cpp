#include "CaptureTiming.h"

#include <algorithm>

#include "CaptureFeed.h"

namespace {

// Far enough to be never, near enough not to overflow the clock.
constexpr double kLongestWaitSeconds = 1e9;

}  // namespace

FramePacing::Clock::time_point CaptureTiming::NextDue() {
    if (m_taken > m_feed.GetFramesMade())
        return Clock::time_point::max();
    if (!m_feed.HasNext())
        return Clock::now();  // the run learns that the frames have ended
    if (m_feed.NextLoop() != m_loop) {
        m_loop = m_feed.NextLoop();
        m_loopFirstTimestamp = m_feed.NextTimestamp();
        m_loopStart = Clock::now();
    }
    const double seconds = std::clamp(
        static_cast<double>(m_feed.NextTimestamp() - m_loopFirstTimestamp) / 1e9 / m_speed, 0.0,
        kLongestWaitSeconds);
    return m_loopStart +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}
