#pragma once

#include <string>

#include "ByteArray.h"

class Archive;
struct FrameContext;

// IPv6 header (40 bytes, no extension headers); addresses are typed as text.
class CHeaderIP6 {
public:
    std::string m_version = "6";
    std::string m_trafficClass = "0";
    std::string m_flowLabel = "0";
    std::string m_payloadLength = "64";
    int m_autoLength = 1;
    std::string m_nextHeader = "17";
    int m_autoNextHeader = 1;
    std::string m_hopLimit = "64";
    std::string m_srcAddr = "2001::1";
    std::string m_dstAddr = "2001::2";

    // Bytes Build always appends.
    static constexpr int kLength = 40;
    int GetLength() const { return kLength; }
    const ByteArray& Build(const FrameContext& frame);
    void Serialize(Archive& ar);

private:
    ByteArray m_bytes;
};
