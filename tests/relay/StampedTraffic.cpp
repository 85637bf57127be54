#include "StampedTraffic.h"

#include <ctime>

#include "WireFormat.h"

namespace {

constexpr uint8_t kHeaders[] = {
    0x02, 0x51, 0x56, 0x00, 0x00, 0x02, 0x02, 0x51, 0x56, 0x00, 0x00, 0x01, 0x08, 0x00,  // Ethernet
    0x45, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x40, 0x11, 0x00, 0x00,              // IPv4
    0xc6, 0x12, 0x00, 0x01, 0xc6, 0x13, 0x00, 0x01,   // addresses
    0x04, 0x00, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00};  // UDP
constexpr size_t kIpAt = 14;
constexpr size_t kUdpAt = 34;

}  // namespace

StampedTraffic::StampedTraffic(uint64_t run, size_t payloadLength)
    : m_run(run), m_frame(std::begin(kHeaders), std::end(kHeaders)) {
    m_frame.resize(sizeof kHeaders + payloadLength);
    const size_t udpLength = m_frame.size() - kUdpAt;
    wire::StoreBigEndian16(m_frame.data() + kIpAt + 2,
                           static_cast<uint32_t>(m_frame.size() - kIpAt));
    wire::StoreBigEndian16(m_frame.data() + kUdpAt + 4, static_cast<uint32_t>(udpLength));
    uint64_t sum = 0;
    for (size_t i = kIpAt; i < kUdpAt; i += 2)
        sum += wire::LoadBigEndian16(m_frame.data() + i);
    wire::StoreBigEndian16(m_frame.data() + kIpAt + wire::kIpv4ChecksumOffset,
                           wire::FoldedComplement(sum));
    WriteFrameStamp(m_frame, {m_run, 0, 0});
}

const std::vector<uint8_t>& StampedTraffic::Frame(uint64_t sequence) {
    RestampFrame(m_frame.data() + m_frame.size() - kFrameStampSize, sequence, RealtimeNs());
    return m_frame;
}

int64_t RealtimeNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}
