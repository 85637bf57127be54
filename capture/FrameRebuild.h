#pragma once

#include <cstdint>
#include <span>

class FrameDefinition;

// True when def builds, as the first frame of a run, exactly frame. A build
// that raises a message (an address text it cannot read) does not count as
// a rebuild; the message is not passed on.
bool RebuildsTo(FrameDefinition& def, std::span<const uint8_t> frame);
