#pragma once

#include <cstdint>
#include <vector>

class FrameDefinition;
class MessageSink;

// Frame index of def as a run sends it, made by the run's own slots: built,
// its steps taken and its varied fields written. What the frame cannot encode
// is told to sink. Throws VariationError (FrameVariations.h) for a variation
// that does not resolve against def's layers.
std::vector<uint8_t> BuildFrameAsSent(FrameDefinition& def, int64_t index, MessageSink& sink);
