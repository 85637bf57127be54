#pragma once

#include <string>

#include "ByteArray.h"

class Archive;
struct FrameContext;

// ICMP type, code and checksum; the rest of the message is the payload.
class CHeaderICMP {
public:
    std::string m_type = "8";
    std::string m_code = "0";
    std::string m_checksum = "0";
    int m_autoChecksum = 1;

    // Bytes Build always appends.
    static constexpr int kLength = 4;
    int GetLength() const { return kLength; }
    const ByteArray& Build(const FrameContext& frame);
    void Serialize(Archive& ar);

private:
    ByteArray m_bytes;
};
