#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ByteArray.h"
#include "Layer.h"

struct LayerFields;
class Archive;
class FieldVisitor;
class ChecksumCoverage;
struct FrameContext;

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

    // Bytes Build always appends.
    static constexpr int kLength = 8;
    int GetLength() const { return kLength; }
    // The fields a variation may name, placed within the header.
    LayerFields GetVariableFields() const;
    const ByteArray& Build(const FrameContext& frame);
    LayerRead Import(std::span<const uint8_t> frame, size_t at);
    void CollectAutomaticFlags(std::vector<int*>& flags);
    std::string Summarize(const SummaryEndpoints& endpoints) const;
    // IGMP goes over IPv4 only.
    static bool GoesOver(const Layer& network);
    void DescribeChecksums(size_t at, const FrameContext& frame, ChecksumCoverage& coverage) const;
    void Serialize(Archive& ar);
    // The fields of the text form, in the order Serialize stores them.
    void DescribeFields(FieldVisitor& fields);

private:
    ByteArray m_bytes;
};
