#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Latencies in nanoseconds with bounded memory, for percentiles: a
// log-linear histogram whose buckets are exact below 128 ns and then split
// each power of two into 128 equal parts, so a percentile is within 1/128
// (0.8 %) of the true value. Values from 2^47 ns (39 hours) up share the
// last bucket. Minimum, maximum and average are exact.
class LatencyHistogram {
public:
    LatencyHistogram();

    // Negative values (a clock stepped back) are kept in the minimum and
    // the average and counted as 0 in the buckets.
    void Add(int64_t ns);

    int64_t Count() const { return m_count; }
    int64_t Minimum() const { return m_minimum; }
    int64_t Maximum() const { return m_maximum; }
    int64_t Average() const;
    // The value below which a fraction (0 to 1) of the values lie, by
    // nearest rank, as its bucket's middle, kept within the minimum and
    // the maximum; 0 when empty.
    int64_t Percentile(double fraction) const;

private:
    static size_t BucketOf(uint64_t ns);
    static uint64_t MiddleOf(size_t bucket);

    std::vector<uint64_t> m_buckets;
    int64_t m_count = 0;
    int64_t m_minimum = 0;
    int64_t m_maximum = 0;
    __int128 m_sum = 0;
};
