#pragma once

#include <cstddef>
#include <cstdint>

// A run of bits of a frame that takes another value per frame: a variation
// resolved against the definition's layers into where it writes and what.
struct VariedField {
    enum class Mode { Increment, Decrement, Random };

    size_t bitOffset = 0;   // from the frame's first bit, the most significant of byte 0
    unsigned bitCount = 0;  // 1 to 64
    Mode mode = Mode::Increment;
    // Increment and decrement: frame 0 has first, each frame one step more
    // (less), and after count values the field starts again at first.
    uint64_t first = 0;
    uint64_t step = 1;
    uint64_t count = 1;  // at least 1
    // Random: any value from low to high, both included, drawn for each
    // frame index from seed alone, so a run with the same seed repeats.
    uint64_t low = 0;
    uint64_t high = 0;
    uint64_t seed = 0;

    // The field's value in frame frameIndex, within bitCount bits.
    uint64_t ValueAt(uint64_t frameIndex) const;
};
