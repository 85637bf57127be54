#include "FrameAsSent.h"

#include "FrameSlots.h"
#include "FrameVariations.h"

std::vector<uint8_t> BuildFrameAsSent(FrameDefinition& def, int64_t index, MessageSink& sink) {
    FrameSlots frame(def, 1, sink, ResolveVariations(def));
    frame.Fill(index, 1);
    const std::span<const uint8_t> bytes = frame.GetSlotFrame(0);
    return {bytes.begin(), bytes.end()};
}
