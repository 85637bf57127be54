#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ByteArray.h"
#include "Layer.h"
#include "OctetTexts.h"

struct LayerFields;
class Archive;
class FieldVisitor;
struct FrameContext;

// ARP packet for Ethernet and IPv4 (28 bytes), every field set by hand.
class CHeaderARP {
public:
    std::string m_hardwareType = "1";
    std::string m_protocolType = "0x800";
    std::string m_hardwareAddrLength = "6";
    std::string m_protocolAddrLength = "4";
    std::string m_operation = "1";
    OctetTexts<6> m_senderMac{"00", "00", "00", "00", "00", "01"};
    OctetTexts<6> m_targetMac{"ff", "ff", "ff", "ff", "ff", "ff"};
    uint32_t m_senderIp = 0;  // first octet in the most significant byte
    uint32_t m_targetIp = 0;

    // Bytes Build always appends.
    static constexpr int kLength = 28;
    int GetLength() const { return kLength; }
    // The fields a variation may name, placed within the header.
    LayerFields GetVariableFields() const;
    const ByteArray& Build(const FrameContext& frame);
    LayerRead Import(std::span<const uint8_t> frame, size_t at);
    void CollectAutomaticFlags(std::vector<int*>& /*flags*/) {}
    std::string Summarize(const SummaryEndpoints& endpoints) const;
    void FillFromAdapter(const uint8_t* hardwareAddress);
    void Serialize(Archive& ar);
    // The fields of the text form, in the order Serialize stores them.
    void DescribeFields(FieldVisitor& fields);

private:
    ByteArray m_bytes;
};
