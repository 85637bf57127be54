#include "RunArrivals.h"

#include <algorithm>
#include <cmath>

RunArrivals::RunArrivals(uint64_t run, std::optional<uint64_t> firstSequence)
    : m_run(run), m_fixedFirst(firstSequence), m_window(kSequenceWindow / 64) {}

bool RunArrivals::Seen(uint64_t sequence) const {
    const uint64_t bit = sequence % kSequenceWindow;
    return (m_window[bit / 64] >> (bit % 64) & 1) != 0;
}

void RunArrivals::Mark(uint64_t sequence) {
    const uint64_t bit = sequence % kSequenceWindow;
    m_window[bit / 64] |= uint64_t{1} << (bit % 64);
}

// Numbers that enter the window take the bits of those that leave it.
void RunArrivals::ClearEntering(uint64_t first, uint64_t end) {
    while (first < end) {
        const uint64_t bit = first % kSequenceWindow;
        if (bit % 64 == 0 && end - first >= 64) {
            m_window[bit / 64] = 0;
            first += 64;
        } else {
            m_window[bit / 64] &= ~(uint64_t{1} << (bit % 64));
            ++first;
        }
    }
}

void RunArrivals::Arrive(uint64_t sequence, int64_t sentNs, int64_t receivedNs) {
    if (!m_any) {
        m_any = true;
        m_lowest = m_fixedFirst.value_or(sequence);
        if (sequence < m_lowest || sequence - m_lowest >= kSequenceWindow) {
            m_any = false;  // nothing placed yet: the next arrival may start the window
            ++m_outOfWindow;
            return;
        }
        m_highest = sequence;
    } else if (sequence > m_highest) {
        if (sequence - m_highest >= kSequenceWindow) {
            ++m_outOfWindow;
            return;
        }
        ClearEntering(m_highest + 1, sequence + 1);
        m_highest = sequence;
    } else {
        if (m_highest - sequence >= kSequenceWindow || sequence < m_fixedFirst.value_or(0)) {
            ++m_outOfWindow;
            return;
        }
        if (Seen(sequence)) {
            ++m_duplicated;
            return;
        }
        if (sequence != m_highest)
            ++m_outOfOrder;
        m_lowest = std::min(m_lowest, sequence);
    }
    Mark(sequence);
    ++m_received;

    const int64_t transit = receivedNs - sentNs;
    m_latency.Add(transit);
    if (m_received > 1) {
        const double change = std::abs(static_cast<double>(transit - m_lastTransitNs));
        m_jitterNs += (change - m_jitterNs) / 16;
    }
    m_lastTransitNs = transit;
}

int64_t RunArrivals::Lost(std::optional<uint64_t> endSequence) const {
    const uint64_t first = m_any ? m_lowest : m_fixedFirst.value_or(0);
    if (!m_any && !endSequence)
        return 0;
    const uint64_t end = std::max(m_any ? m_highest + 1 : first, endSequence.value_or(0));
    return static_cast<int64_t>(end - first) - m_received;
}

ArrivalFigures RunArrivals::Figures(std::optional<uint64_t> endSequence) const {
    ArrivalFigures figures;
    figures.run = m_run;
    figures.received = m_received;
    figures.duplicated = m_duplicated;
    figures.outOfOrder = m_outOfOrder;
    figures.outOfWindow = m_outOfWindow;
    figures.lost = Lost(endSequence);
    figures.firstSequence = m_any ? m_lowest : m_fixedFirst.value_or(0);
    figures.highestSequence = m_highest;
    figures.latencyMinNs = m_latency.Minimum();
    figures.latencyAverageNs = m_latency.Average();
    figures.latencyMedianNs = m_latency.Percentile(0.5);
    figures.latency99Ns = m_latency.Percentile(0.99);
    figures.latencyMaxNs = m_latency.Maximum();
    figures.jitterNs = std::llround(m_jitterNs);
    return figures;
}
