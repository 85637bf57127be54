#pragma once

#include <cstdint>
#include <string>

#include "RateSetting.h"
#include "SendResult.h"

class SendProgress;
class StopEvent;

// How a capture is replayed.
struct ReplayOptions {
    std::string path;
    int64_t firstFrame = 1;  // numbered from 1 as capture tools number them
    int64_t lastFrame = 0;   // 0: to the end
    int loops = 1;           // 0: until stopped
    bool topSpeed = false;   // back to back, in batches, rather than by the capture's time
    double speed = 1;        // times faster than captured
    RateSetting rate;        // paced by a rate rather than by the capture's time, when set
};

// One replay on the calling thread: sends the capture's frames on deviceName
// as captured, byte for byte, read as they are sent. A rate that cannot pace
// a run on deviceName (RateRefused) or a capture that cannot be read sends
// nothing; one that breaks off, or reaches a frame that is no
// Ethernet, ends the run there with SourceBroken, the frames before counted.
SendResult RunReplay(const ReplayOptions& options, const std::string& deviceName, StopEvent& stop,
                     SendProgress& progress);
