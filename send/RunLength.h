#pragma once

#include <cstdint>

// How many frames a run of frameCount sends: the count itself, one for a
// negative count, and 0 for a run that goes on until stopped.
inline int64_t FramesOfRun(int frameCount) {
    return frameCount < 0 ? 1 : frameCount;
}
