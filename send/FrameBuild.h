#pragma once

#include <cstdint>
#include <cstring>
#include <span>

#include "FrameDefinition.h"

// Frame frameIndex of def into slot (GetFrameLength bytes): the one place the
// send path has a whole frame assembled.
inline void BuildFrameInto(FrameDefinition& def, int frameIndex, std::span<uint8_t> slot) {
    const uint8_t* frame = def.BuildFrame(frameIndex);
    std::memcpy(slot.data(), frame, slot.size());
}
