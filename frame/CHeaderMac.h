#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ByteArray.h"
#include "OctetTexts.h"

class Archive;
class FieldVisitor;
struct FrameContext;

// Ethernet header: DIX or IEEE 802.3 with LLC/SNAP, each with an optional
// 802.1Q tag.
class CHeaderMac {
public:
    OctetTexts<6> m_srcAddr{"00", "00", "00", "00", "00", "01"};
    OctetTexts<6> m_dstAddr{"ff", "ff", "ff", "ff", "ff", "ff"};
    int m_autoType = 1;
    int m_autoLength = 1;
    std::string m_type = "0x0800";
    std::string m_length = "0x0000";
    OctetTexts<8> m_llcSnap{"00", "00", "00", "00", "00", "00", "00", "00"};
    int m_priority = 0;
    int m_cfi = 0;
    int m_tagged = 0;
    std::string m_vlanId = "1";
    int m_format = 0;  // MacFormat

    int GetHeaderLength() const;
    // Both parse into the same scratch buffer: use one result before asking for the other.
    const uint8_t* GetSrcAddr();
    const uint8_t* GetDstAddr();
    const ByteArray& Build(const FrameContext& frame);
    // Reads the captured header at the start of frame; bare: without a tag
    // or LLC/SNAP, as a plain DIX header. Returns the header's length, and in
    // etherType the protocol that follows it (from the SNAP header under
    // 802.3), or kNoEtherType.
    size_t Import(std::span<const uint8_t> frame, bool bare, uint32_t& etherType);
    static constexpr uint32_t kNoEtherType = 0x10000;
    void CollectAutomaticFlags(std::vector<int*>& flags);
    // "Ethernet" or "802.3", and the VLAN of a tag.
    std::string Summarize() const;
    void FillFromAdapter(const uint8_t* hardwareAddress);
    void Serialize(Archive& ar);
    // The fields of the text form, in the order Serialize stores them.
    void DescribeFields(FieldVisitor& fields);

private:
    std::array<uint8_t, 6> m_addrBytes{};
    ByteArray m_bytes;
};
