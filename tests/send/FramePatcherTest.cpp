#include "FramePatcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "FrameVariator.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Bit by bit, most significant first: unlike the writer, which works in words.
void WriteBits(Bytes& frame, size_t bitOffset, unsigned bitCount, uint64_t value) {
    for (unsigned i = 0; i < bitCount; ++i) {
        const size_t bit = bitOffset + i;
        const auto mask = static_cast<uint8_t>(0x80 >> bit % 8);
        const bool set = (value >> (bitCount - 1 - i) & 1) != 0;
        frame[bit / 8] = static_cast<uint8_t>(set ? frame[bit / 8] | mask : frame[bit / 8] & ~mask);
    }
}

// Runs at every offset within a byte, of widths up to 64 bits spanning nine
// bytes; values wider than the run keep their low bits; the bits around the
// run stay as they were.
TEST(FramePatcherTest, WritesTheRunsBitsAndNoOther) {
    const ChecksumCoverage none;
    for (const unsigned width : {1u, 7u, 8u, 12u, 20u, 33u, 57u, 64u}) {
        for (size_t offset = 16; offset < 24; ++offset) {
            const BitRange run{offset, width};
            const FramePatcher patcher(none, {&run, 1});
            for (const uint64_t value : {0ull, ~0ull, 0x0123456789abcdefull}) {
                Bytes frame(14, 0x5a);
                Bytes expected = frame;
                patcher.Write(frame, 0, value);
                WriteBits(expected, offset, width, value);
                ASSERT_EQ(frame, expected) << width << " bits at " << offset;
            }
        }
    }
}

// A sum over bytes 0 to 7 with its checksum at 2.
ChecksumCoverage EightBytesSummed() {
    ChecksumCoverage coverage;
    coverage.Add({.checksumOffset = 2, .ranges = {{0, 8}}});
    return coverage;
}

TEST(FramePatcherTest, AChecksumARunWritesIsTheRunsToWrite) {
    const ChecksumCoverage coverage = EightBytesSummed();
    const BitRange runs[] = {{16, 16}, {32, 16}};  // the checksum, then bytes 4 and 5
    const FramePatcher patcher(coverage, runs);
    Bytes frame(8, 0);
    patcher.Write(frame, 1, 0x1234);
    EXPECT_EQ(frame, (Bytes{0, 0, 0, 0, 0x12, 0x34, 0, 0}));
    patcher.Write(frame, 0, 0xbeef);
    EXPECT_EQ(frame, (Bytes{0, 0, 0xbe, 0xef, 0x12, 0x34, 0, 0}));
}

// A checksum inside what another sums changes that sum too, which an
// update from the written bytes alone misses: the variator finds out and
// sums every frame in full.
TEST(FramePatcherTest, ChecksumsOverAnotherChecksumAreSummedInFull) {
    ChecksumCoverage coverage = EightBytesSummed();
    coverage.Add({.checksumOffset = 10, .ranges = {{0, 12}}});
    Bytes frame(12, 0);
    for (const auto& sum : coverage.GetSums())
        WriteBits(frame, sum.checksumOffset * 8, 16, ChecksumCoverage::Compute(sum, frame));
    const std::vector<VariedField> fields = {{.bitOffset = 4 * 8, .bitCount = 16, .count = 1000}};
    const FrameVariator variator(fields, coverage, frame);
    EXPECT_FALSE(variator.IsIncremental());
    for (uint64_t index = 1; index < 100; ++index) {
        variator.Vary(frame, index);
        for (const auto& sum : coverage.GetSums()) {
            ASSERT_EQ(frame[sum.checksumOffset] << 8 | frame[sum.checksumOffset + 1],
                      ChecksumCoverage::Compute(sum, frame))
                << "frame " << index;
        }
    }
}

}  // namespace
