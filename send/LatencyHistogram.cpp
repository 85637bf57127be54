#include "LatencyHistogram.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr int kSubBucketBits = 7;
constexpr uint64_t kSubBuckets = uint64_t{1} << kSubBucketBits;
constexpr int kHighestPower = 47;
constexpr size_t kBucketCount = (kHighestPower - kSubBucketBits + 2) * kSubBuckets;

}  // namespace

LatencyHistogram::LatencyHistogram() : m_buckets(kBucketCount) {}

size_t LatencyHistogram::BucketOf(uint64_t ns) {
    if (ns < kSubBuckets)
        return static_cast<size_t>(ns);
    const int power = static_cast<int>(std::bit_width(ns)) - 1;
    if (power > kHighestPower)
        return kBucketCount - 1;
    const int shift = power - kSubBucketBits;
    return static_cast<size_t>((power - kSubBucketBits + 1) * kSubBuckets + (ns >> shift) -
                               kSubBuckets);
}

uint64_t LatencyHistogram::MiddleOf(size_t bucket) {
    if (bucket < kSubBuckets)
        return bucket;
    const uint64_t octave = bucket / kSubBuckets;  // 1 for 128..255
    const int shift = static_cast<int>(octave) - 1;
    const uint64_t low = (kSubBuckets + bucket % kSubBuckets) << shift;
    return low + ((uint64_t{1} << shift) - 1) / 2;
}

void LatencyHistogram::Add(int64_t ns) {
    ++m_buckets[BucketOf(static_cast<uint64_t>(std::max<int64_t>(ns, 0)))];
    m_minimum = m_count == 0 ? ns : std::min(m_minimum, ns);
    m_maximum = m_count == 0 ? ns : std::max(m_maximum, ns);
    m_sum += ns;
    ++m_count;
}

int64_t LatencyHistogram::Average() const {
    return m_count == 0 ? 0 : static_cast<int64_t>(m_sum / m_count);
}

int64_t LatencyHistogram::Percentile(double fraction) const {
    if (m_count == 0)
        return 0;
    const auto rank = std::clamp<int64_t>(
        static_cast<int64_t>(std::ceil(fraction * static_cast<double>(m_count))), 1, m_count);
    int64_t seen = 0;
    for (size_t bucket = 0; bucket < m_buckets.size(); ++bucket) {
        seen += static_cast<int64_t>(m_buckets[bucket]);
        if (seen >= rank)
            return std::clamp(static_cast<int64_t>(MiddleOf(bucket)), m_minimum, m_maximum);
    }
    return m_maximum;
}
