#pragma once

#include <chrono>
#include <cstdint>

// When the frames of a paced run are due: by a rate, or by a capture's own
// time stamps. Frames are asked for in order of their index in the run.
class FramePacing {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~FramePacing() = default;

    // When frame index is due.
    virtual Clock::time_point DueTime(int64_t index) = 0;
    // How many frames of the run are due by now, counting from frame 0; at
    // least index + 1 once frame index, the next to send, is due.
    virtual int64_t DueCount(int64_t index, Clock::time_point now) = 0;
};
