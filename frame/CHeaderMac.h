#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ByteArray.h"
#include "DefinitionExtensions.h"
#include "HexBytes.h"
#include "OctetTexts.h"

struct LayerFields;
class Archive;
class FieldVisitor;
struct FrameContext;

// A VLAN tag outside the record's own 802.1Q tag: TPID, priority, DEI and VLAN ID.
struct VlanTagRow {
    std::string tpid = "0x88a8";
    int priority = 0;
    int dei = 0;
    std::string vlanId = "1";

    void DescribeFields(FieldVisitor& fields);
};

// One MPLS label stack entry: label, traffic class, bottom of stack, TTL.
struct MplsLabelRow {
    std::string label = "16";
    int trafficClass = 0;
    int bottom = 0;  // written as typed only when the record's automatic flag is off
    std::string ttl = "64";

    void DescribeFields(FieldVisitor& fields);
};

// What follows the payload on the wire.
enum MacTrailer : int { NoTrailer = 0, PaddingTrailer = 1, HexTrailer = 2 };

// Ethernet header: DIX or IEEE 802.3 with LLC/SNAP, each with outer VLAN
// tags and an optional 802.1Q tag, then an MPLS label stack; and the
// trailer after the payload. The header's length is where the network layer
// starts, labels included.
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
    // Kept in the extension entry: outer tags (outermost first, the tag
    // above innermost), the label stack and the trailer.
    std::vector<VlanTagRow> m_outerTags;
    std::vector<MplsLabelRow> m_mplsLabels;
    int m_autoBottomOfStack = 1;  // the last label's S bit set, the others clear
    int m_trailer = NoTrailer;    // MacTrailer
    std::string m_trailerData;

    int GetHeaderLength() const;
    // The fields a variation may name, placed within the header.
    LayerFields GetVariableFields() const;
    // Bytes of the trailer after contentLength bytes of headers and payload.
    int GetTrailerLength(int contentLength) const;
    // The trailer of the frame: frame.trailerLength zero bytes, or the typed ones.
    const ByteArray& BuildTrailer(const FrameContext& frame);
    // The first value of the outer tags, of the labels or of the trailer
    // that cannot be built, in the user's words and naming its row; empty
    // when all can. A build reports the tags' and the labels'.
    std::string CheckTags() const;
    std::string CheckLabels() const;
    std::string CheckTrailer() const;
    // The first fault of the three.
    std::string CheckValues() const;
    // Both parse into the same scratch buffer: use one result before asking for the other.
    const uint8_t* GetSrcAddr();
    const uint8_t* GetDstAddr();
    const ByteArray& Build(const FrameContext& frame);
    // Reads the captured header at the start of frame; bare: without a tag
    // or LLC/SNAP, as a plain DIX header. Returns the header's length, and in
    // etherType the protocol that follows it (from the SNAP header under
    // 802.3), or kNoEtherType.
    // Stacked tags and an MPLS label stack are read too; after the stack,
    // etherType is the IP version's EtherType.
    size_t Import(std::span<const uint8_t> frame, bool bare, uint32_t& etherType);
    // The bytes after contentLength bytes of the frame that its layers do not
    // carry: automatic padding when they are zeros up to the shortest frame,
    // else typed.
    void ImportTrailer(std::span<const uint8_t> trailer, size_t contentLength);
    static constexpr uint32_t kNoEtherType = 0x10000;
    void CollectAutomaticFlags(std::vector<int*>& flags);
    // "Ethernet" or "802.3", the kinds of stacked tags, the VLANs and the
    // number of MPLS labels.
    std::string Summarize() const;
    void FillFromAdapter(const uint8_t* hardwareAddress);
    void Serialize(Archive& ar);
    // The fields of the text form: those Serialize stores, in its order,
    // then the extension entry's.
    void DescribeFields(FieldVisitor& fields);
    static constexpr uint32_t kExtensionTag = MakeExtensionTag('M', 'A', 'C', 'X');
    void DescribeExtensionFields(FieldVisitor& fields);

private:
    std::array<uint8_t, 6> m_addrBytes{};
    ByteArray m_bytes;
    ByteArray m_trailerBytes;

    static std::string TrailerMessage(HexBytesResult result);
    static std::string TooLargeMessage();
    // Reads tags and labels from at; returns where the type or what follows the labels begins.
    size_t ImportTags(std::span<const uint8_t> frame, size_t at);
    size_t ImportLabels(std::span<const uint8_t> frame, size_t at, uint32_t& etherType);
};
