#pragma once

#include <string>

#include "ByteArray.h"

class Archive;
class FrameDefinition;

// ICMP type, code and checksum; the rest of the message is the payload.
class CHeaderICMP {
public:
    std::string m_type = "8";
    std::string m_code = "0";
    std::string m_checksum = "0";
    int m_autoChecksum = 1;

    const ByteArray& Build(const FrameDefinition& view, int frameLength, int frameIndex);
    void Serialize(Archive& ar);

private:
    ByteArray m_bytes;
};
