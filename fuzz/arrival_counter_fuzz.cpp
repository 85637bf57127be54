// Received frames of any shape: the stamp reader stays inside the frame, a
// damaged stamp is never read as valid, and the arrival counts stay
// consistent whatever sequence numbers arrive (memory bounded by the window).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "ArrivalCounter.h"
#include "FrameStamp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> frame(data, size);
    const StampReading reading = ReadFrameStamp(frame);

    // The frame's first byte picks the run; the rest, eight bytes at a time,
    // are sequence numbers arriving, around the stamp's when there is one.
    ArrivalCounter counter(
        {.run = std::nullopt,
         .firstSequence = size % 2 == 0 ? std::optional<uint64_t>(0) : std::nullopt});
    counter.Count(reading, 0);
    // A damaged stamp arrives too, counted as foreign.
    int64_t arrivals = reading.found == StampFound::None ? 0 : 1;
    for (size_t at = 1; at + 8 <= size; at += 8) {
        uint64_t sequence = 0;
        for (size_t i = 0; i < 8; ++i)
            sequence = sequence << 8 | data[at + i];
        // Mostly near one another, sometimes far off.
        if ((sequence >> 63) == 0)
            sequence %= 4 * RunArrivals::kSequenceWindow;
        counter.Count(StampReading{StampFound::Stamped, {data[0] % 3u, sequence, 0}}, 1);
        ++arrivals;
    }
    int64_t placed = 0;
    for (const ArrivalFigures& run : counter.Figures()) {
        if (run.lost < 0 || run.received < 0 || run.outOfOrder > run.received ||
            run.highestSequence < run.firstSequence)
            std::abort();
        placed += run.received + run.duplicated + run.outOfWindow;
    }
    if (placed + counter.GetTotals().foreign != arrivals)
        std::abort();
    return 0;
}
