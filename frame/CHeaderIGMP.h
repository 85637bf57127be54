#pragma once

#include <cstdint>
#include <string>

#include "ByteArray.h"

class Archive;
class FrameDefinition;

// IGMP message (8 bytes) in the IGMPv1 or the IGMPv2 layout.
class CHeaderIGMP {
public:
    int m_igmpVersion = 0;  // 0: IGMPv1, any other value: IGMPv2
    std::string m_v1Version = "1";
    std::string m_v1Type = "1";
    std::string m_v1Unused = "0";
    std::string m_v2Type = "0x11";
    std::string m_v2MaxRespTime = "100";
    std::string m_checksum = "0";
    int m_autoChecksum = 1;
    uint32_t m_groupAddr = 0;  // first octet in the most significant byte

    const ByteArray& Build(const FrameDefinition& view, int frameLength, int frameIndex);
    void Serialize(Archive& ar);

private:
    ByteArray m_bytes;
};
