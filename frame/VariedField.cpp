#include "VariedField.h"

namespace {

// SplitMix64's output function: a counter goes in, a well-mixed word comes
// out, so frame i's draw needs no draws before it.
uint64_t Mix(uint64_t x) {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

constexpr uint64_t kGoldenGamma = 0x9e3779b97f4a7c15ULL;

uint64_t Mask(unsigned bitCount) {
    return bitCount >= 64 ? ~0ULL : (1ULL << bitCount) - 1;
}

}  // namespace

uint64_t VariedField::ValueAt(uint64_t frameIndex) const {
    switch (mode) {
    case Mode::Increment:
        return (first + step * (frameIndex % count)) & Mask(bitCount);
    case Mode::Decrement:
        return (first - step * (frameIndex % count)) & Mask(bitCount);
    case Mode::Random: {
        const uint64_t draw = Mix(seed + (frameIndex + 1) * kGoldenGamma);
        const uint64_t span = high - low + 1;  // 0: the whole 64-bit range
        if (span == 0)
            return draw & Mask(bitCount);
        // The high half of draw x span: uniform in [0, span) without a division.
        const auto scaled =
            static_cast<uint64_t>((static_cast<unsigned __int128>(draw) * span) >> 64);
        return (low + scaled) & Mask(bitCount);
    }
    }
    return first;
}
