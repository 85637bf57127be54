#include "ArrivalCounter.h"

ArrivalCounter::ArrivalCounter(const Options& options) : m_options(options) {
    m_runs.reserve(options.run ? 1 : kMostRuns);
    // The run asked for is reported even when none of its frames arrive.
    if (options.run)
        m_runs.emplace_back(*options.run, options.firstSequence);
}

RunArrivals* ArrivalCounter::RunOf(uint64_t run) {
    for (RunArrivals& known : m_runs) {
        if (known.Run() == run)
            return &known;
    }
    if ((m_options.run && *m_options.run != run) || m_runs.size() == kMostRuns)
        return nullptr;
    return &m_runs.emplace_back(run, m_options.firstSequence);
}

void ArrivalCounter::Count(std::span<const uint8_t> frame, int64_t receivedNs) {
    Count(ReadFrameStamp(frame), receivedNs);
}

void ArrivalCounter::Count(const StampReading& reading, int64_t receivedNs) {
    ++m_totals.frames;
    switch (reading.found) {
        case StampFound::None:
            ++m_totals.unstamped;
            return;
        case StampFound::Damaged:
            ++m_totals.damaged;
            ++m_totals.foreign;
            return;
        case StampFound::Stamped:
            break;
    }
    RunArrivals* run = RunOf(reading.stamp.run);
    if (run == nullptr) {
        ++m_totals.foreign;
        return;
    }
    run->Arrive(reading.stamp.sequence, reading.stamp.sentNs, receivedNs);
}

std::vector<ArrivalFigures> ArrivalCounter::Figures(std::optional<uint64_t> endSequence) const {
    std::vector<ArrivalFigures> figures;
    figures.reserve(m_runs.size());
    for (const RunArrivals& run : m_runs)
        figures.push_back(run.Figures(endSequence));
    return figures;
}

int64_t ArrivalCounter::Received() const {
    int64_t received = 0;
    for (const RunArrivals& run : m_runs)
        received += run.Received();
    return received;
}

int64_t ArrivalCounter::Lost() const {
    int64_t lost = 0;
    for (const RunArrivals& run : m_runs)
        lost += run.Lost();
    return lost;
}
