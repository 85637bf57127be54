#pragma once

#include <string>

#include "ByteArray.h"

class Archive;
struct FrameContext;

// UDP header (8 bytes) whose ports can step per frame.
class CHeaderUDP {
public:
    std::string m_srcPort = "1024";
    int m_srcIncrement = 0;
    std::string m_dstPort = "1024";
    int m_dstIncrement = 0;
    std::string m_length = "64";
    int m_autoLength = 1;
    std::string m_checksum = "0";
    int m_autoChecksum = 1;

    bool UsesFrameIndex() const { return m_srcIncrement != 0 || m_dstIncrement != 0; }
    // Bytes Build always appends.
    static constexpr int kLength = 8;
    int GetLength() const { return kLength; }
    const ByteArray& Build(const FrameContext& frame);
    void Serialize(Archive& ar);

private:
    ByteArray m_bytes;
};
