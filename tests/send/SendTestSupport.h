#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FrameCapture.h"
#include "FrameDefinition.h"
#include "MessageSink.h"

// An IPv4/UDP frame from kTestSource to an address nobody holds, with a
// payload of payloadLength zero bytes. Its addresses are documentation
// addresses (192.0.2.0/24), with room for a hundred steps either way.
inline FrameDefinition MakeTestDefinition(int frameCount, int intervalMs, int payloadLength = 18) {
    FrameDefinition def;
    def.m_frameCount = frameCount;
    def.m_intervalMs = intervalMs;
    def.m_headers.m_mac.m_srcAddr = {"02", "51", "56", "00", "00", "01"};
    def.m_headers.m_mac.m_dstAddr = {"02", "51", "56", "00", "00", "02"};
    def.m_headers.m_ip.m_srcAddr = 0xC0000201;  // 192.0.2.1
    def.m_headers.m_ip.m_dstAddr = 0xC0000264;  // 192.0.2.100
    def.m_headers.m_payload.m_length = std::to_string(payloadLength);
    def.m_headers.m_payload.ConvertToBytes();
    return def;
}

inline Bytes BuiltFrame(FrameDefinition def, int frameIndex) {
    const uint8_t* frame = def.BuildFrame(frameIndex, StandardErrorSink());
    return {frame, frame + def.GetFrameLength()};
}

// The one's complement sum over a checksummed area comes to 0xFFFF when its
// checksum is right.
inline uint32_t OnesComplementSum(const uint8_t* bytes, size_t count, uint32_t sum = 0) {
    for (size_t i = 0; i + 1 < count; i += 2)
        sum += static_cast<uint32_t>(bytes[i] << 8 | bytes[i + 1]);
    if (count % 2 != 0)
        sum += static_cast<uint32_t>(bytes[count - 1] << 8);
    while (sum > 0xFFFF)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return sum;
}

// For an untagged DIX IPv4/UDP frame.
inline bool Ipv4ChecksumValid(const Bytes& frame) {
    return OnesComplementSum(frame.data() + 14, 20) == 0xFFFF;
}

inline bool UdpChecksumValid(const Bytes& frame) {
    const uint8_t* ip = frame.data() + 14;
    const uint8_t* udp = ip + 20;
    const size_t udpLength = frame.size() - 34;
    uint32_t pseudo = OnesComplementSum(ip + 12, 8);  // source and destination
    pseudo += 17 + static_cast<uint32_t>(udpLength);
    return OnesComplementSum(udp, udpLength, pseudo) == 0xFFFF;
}

class RecordingSink : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};
