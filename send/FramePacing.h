#pragma once

#include <chrono>
#include <string>

// When the frames of a paced run are due: by a rate (SendPacer), or by a
// capture's own time stamps (CaptureTiming). The run takes its frames in
// order: it waits for the next frame to be due, takes it, and may take the
// frames after it in the same batch while they are due too.
class FramePacing {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~FramePacing() = default;

    // The interface is open and the first frame can go from start on: a pace
    // counted from any earlier would send the frames due meanwhile back to
    // back.
    virtual void Begin(Clock::time_point /*start*/) {}
    // When the next frame is due; Clock::time_point::max() while it cannot
    // be told before the frames taken have been made.
    virtual Clock::time_point NextDue() = 0;
    // Counts the next frame, of frameLength bytes, as sent.
    virtual void Take(int frameLength) = 0;
    // True when a frame's length changes when the frames after it are due.
    virtual bool CountsLengths() const { return false; }
    // What the run's final text adds when its last frame, handed at
    // lastHanded, came later than the pace asked; empty when on time.
    virtual std::string ShortfallText(Clock::time_point /*lastHanded*/) const { return {}; }
};
