#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "FrameDefinition.h"

// The frame definition whose first frame is exactly frame, with each layer in
// its own record where the records can carry it: Ethernet (DIX or 802.3
// LLC/SNAP, 802.1Q tag), then each registered layer the numbers in the frame
// announce, the rest as payload text. A field that equals what its record computes is left
// automatic; any other keeps the captured value. A layer that does not
// rebuild the same bytes falls back into the payload, one layer at a time,
// down to a bare Ethernet header. Frame count, interval and the records the
// frame does not use are those of a new definition. Nothing for a frame
// shorter than an Ethernet header.
std::optional<FrameDefinition> ImportFrame(std::span<const uint8_t> frame);

// ImportFrame's layers and captured values with every automatic value off:
// what a frame holds, found at a fraction of the cost.
std::optional<FrameDefinition> ImportFrameLayers(std::span<const uint8_t> frame);
