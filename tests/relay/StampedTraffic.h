#pragma once

#include <cstdint>
#include <vector>

#include "FrameStamp.h"

// Stamped IPv4/UDP frames as a stamping sender sends them, from 198.18.0.1
// to 198.19.0.1 (benchmarking addresses) with no UDP checksum, the stamp
// at the end of the payload.
class StampedTraffic {
public:
    StampedTraffic(uint64_t run, size_t payloadLength = kFrameStampSize);

    // The frame of sequence number sequence, stamped with the time now.
    const std::vector<uint8_t>& Frame(uint64_t sequence);
    uint64_t Run() const { return m_run; }

private:
    uint64_t m_run;
    std::vector<uint8_t> m_frame;
};

// The realtime clock in nanoseconds, as stamps and the kernel's receive
// time stamps hold it.
int64_t RealtimeNs();
