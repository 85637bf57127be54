#include "FramePatcher.h"

#include <algorithm>
#include <cstring>

#include "WireFormat.h"

namespace {

// A multiple of 0xffff above any sum of kLongestRun bytes: adding it less
// a sum subtracts that sum in one's complement without going below zero.
constexpr uint64_t kOnesComplementZero = 0xffffull << 12;

bool Overlaps(size_t from, size_t to, size_t otherFrom, size_t otherTo) {
    return from < otherTo && otherFrom < to;
}

// The low count bytes of value at bytes, most significant first; whole
// words in one store, as a stamp's are.
void StoreBigEndian(uint8_t* bytes, size_t count, uint64_t value) {
    if (count == 8) {
        const uint64_t word = __builtin_bswap64(value);
        std::memcpy(bytes, &word, sizeof word);
    } else if (count == 4) {
        const uint32_t word = __builtin_bswap32(static_cast<uint32_t>(value));
        std::memcpy(bytes, &word, sizeof word);
    } else {
        for (size_t i = count; i-- > 0; value >>= 8)
            bytes[i] = static_cast<uint8_t>(value);
    }
}

}  // namespace

FramePatcher::FramePatcher(const ChecksumCoverage& coverage, std::span<const BitRange> fields,
                           Update update)
    : m_incremental(update == Update::Incremental) {
    for (const BitRange& range : fields) {
        const size_t first = range.bitOffset / 8;
        const size_t end = (range.bitOffset + range.bitCount + 7) / 8;
        m_fields.push_back(
            {.byteOffset = first,
             .byteCount = end - first,
             .shift = static_cast<unsigned>(end * 8 - range.bitOffset - range.bitCount),
             .valueMask = range.bitCount >= 64 ? ~0ull : (1ull << range.bitCount) - 1,
             .wholeBytes = range.bitOffset % 8 == 0 && range.bitCount % 8 == 0,
             .covered = {}});
    }
    for (const ChecksumCoverage::Sum& sum : coverage.GetSums()) {
        const bool overwritten = std::any_of(m_fields.begin(), m_fields.end(), [&](const Field& f) {
            return Overlaps(f.byteOffset, f.byteOffset + f.byteCount, sum.checksumOffset,
                            sum.checksumOffset + 2);
        });
        if (overwritten)
            continue;
        for (Field& field : m_fields) {
            Covered covered{.sum = m_sums.size(), .pieces = {}};
            const size_t fieldEnd = field.byteOffset + field.byteCount;
            for (const ChecksumCoverage::Range& range : sum.ranges) {
                const size_t from = std::max(field.byteOffset, range.offset);
                const size_t to = std::min(fieldEnd, range.offset + range.length);
                if (from < to) {
                    covered.pieces.push_back(
                        {.first = static_cast<uint8_t>(from - field.byteOffset),
                         .end = static_cast<uint8_t>(to - field.byteOffset),
                         .firstHigh = (from - range.offset) % 2 == 0});
                }
            }
            if (!covered.pieces.empty())
                field.covered.push_back(std::move(covered));
        }
        m_sums.push_back(sum);
    }
}

void FramePatcher::Write(std::span<uint8_t> frame, size_t field, uint64_t value) const {
    const Field& f = m_fields[field];
    uint8_t* bytes = frame.data() + f.byteOffset;
    if (f.wholeBytes && f.covered.empty()) {
        StoreBigEndian(bytes, f.byteCount, value);
        return;
    }
    uint8_t before[kLongestRun];
    std::memcpy(before, bytes, f.byteCount);

    if (f.wholeBytes) {
        StoreBigEndian(bytes, f.byteCount, value);
    } else {
        // The run's bytes as one big-endian number, the run's bits replaced.
        unsigned __int128 word = 0;
        for (size_t i = 0; i < f.byteCount; ++i)
            word = word << 8 | bytes[i];
        const unsigned __int128 mask = static_cast<unsigned __int128>(f.valueMask) << f.shift;
        word = (word & ~mask) | (static_cast<unsigned __int128>(value & f.valueMask) << f.shift);
        for (size_t i = f.byteCount; i-- > 0;) {
            bytes[i] = static_cast<uint8_t>(word);
            word >>= 8;
        }
    }

    for (const Covered& covered : f.covered)
        UpdateChecksum(frame, covered, before, bytes);
}

void FramePatcher::UpdateChecksum(std::span<uint8_t> frame, const Covered& covered,
                                  const uint8_t* before, const uint8_t* after) const {
    const ChecksumCoverage::Sum& sum = m_sums[covered.sum];
    uint8_t* checksum = frame.data() + sum.checksumOffset;
    if (m_incremental) {
        uint64_t removed = 0;
        uint64_t added = 0;
        for (const Piece& piece : covered.pieces) {
            const size_t count = piece.end - piece.first;
            removed += SumWords(before + piece.first, count, piece.firstHigh);
            added += SumWords(after + piece.first, count, piece.firstHigh);
        }
        if (removed == added)
            return;
        // HC' = ~(~HC + ~m + m'). The sum folds to 1..ffff; every value but
        // ffff is the one a full sum folds to. ffff is ambiguous: a full
        // sum of zero words folds to 0 instead (checksum ffff, not 0), and
        // UDP writes ffff for 0 either way; that case, one in 65535, is
        // summed in full.
        uint64_t total =
            (~wire::LoadBigEndian16(checksum) & 0xffff) + added + (kOnesComplementZero - removed);
        while (total >> 16)
            total = (total & 0xffff) + (total >> 16);
        if (total != 0xffff) {
            wire::StoreBigEndian16(checksum, static_cast<uint32_t>(~total & 0xffff));
            return;
        }
    }
    wire::StoreBigEndian16(checksum, ChecksumCoverage::Compute(sum, frame));
}
