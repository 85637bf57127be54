#pragma once

#include <cstdint>

#include "FramePacing.h"

class CaptureFeed;

// A capture's own timing: each frame is due at its time stamp less that of
// its loop's first frame, divided by speed, after the moment the loop began.
// A time stamp that goes back makes its frame due at once. Only the feed's
// next frame is known, so a frame taken keeps the next one from being due
// until the feed has made it.
class CaptureTiming final : public FramePacing {
public:
    CaptureTiming(const CaptureFeed& feed, double speed) : m_feed(feed), m_speed(speed) {}

    Clock::time_point NextDue() override;
    void Take(int /*frameLength*/) override { ++m_taken; }

private:
    const CaptureFeed& m_feed;
    double m_speed;
    int64_t m_taken = 0;
    int m_loop = 0;  // the loop timed so far
    int64_t m_loopFirstTimestamp = 0;
    Clock::time_point m_loopStart;
};
