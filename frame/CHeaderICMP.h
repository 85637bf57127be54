#pragma once

#include <span>
#include <string>
#include <vector>

#include "ByteArray.h"
#include "Layer.h"

class Archive;
class FieldVisitor;
struct FrameContext;

// ICMP type, code and checksum; the rest of the message is the payload.
// Over IPv6 it is ICMPv6: next header 58, the checksum over the IPv6
// pseudo-header too.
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
    LayerRead Import(std::span<const uint8_t> frame, size_t at);
    void CollectAutomaticFlags(std::vector<int*>& flags);
    std::string Summarize(const SummaryEndpoints& endpoints, const FrameContext& frame) const;
    static uint32_t NumberOver(const Layer& network);
    void Serialize(Archive& ar);
    // The fields of the text form, in the order Serialize stores them.
    void DescribeFields(FieldVisitor& fields);

private:
    ByteArray m_bytes;
};
