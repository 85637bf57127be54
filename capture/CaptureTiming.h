#pragma once

#include <cstdint>

#include "FramePacing.h"

class CaptureFeed;

// A capture's own timing: each frame is due at its time stamp less that of
// its loop's first frame, divided by speed, after the moment the loop began.
// A time stamp that goes back makes its frame due at once.
class CaptureTiming final : public FramePacing {
public:
    CaptureTiming(const CaptureFeed& feed, double speed) : m_feed(feed), m_speed(speed) {}

    // index is the feed's next frame.
    Clock::time_point DueTime(int64_t index) override;
    int64_t DueCount(int64_t index, Clock::time_point now) override;

private:
    const CaptureFeed& m_feed;
    double m_speed;
    int m_loop = 0;  // the loop timed so far
    int64_t m_loopFirstTimestamp = 0;
    Clock::time_point m_loopStart;
};
