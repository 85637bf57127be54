#pragma once

#include <span>
#include <string>
#include <vector>

#include "ByteArray.h"
#include "DefinitionExtensions.h"
#include "IcmpRows.h"
#include "Layer.h"
#include "WireFormat.h"

struct LayerFields;
class Archive;
class FieldVisitor;
class MessageSink;
class ChecksumCoverage;
struct FrameContext;

// ICMP type, code and checksum, then the payload. Over IPv6 it is ICMPv6:
// next header 58, the checksum over the IPv6 pseudo-header too. With
// m_bodyFields on, an ICMPv6 message that has a layout (IcmpMessageLayout.h)
// is built from the fields after the checksum: neighbour discovery with its
// options, MLD with its records; the payload follows them.
class CHeaderICMP {
public:
    std::string m_type = "8";
    std::string m_code = "0";
    std::string m_checksum = "0";
    int m_autoChecksum = 1;
    // Kept in the extension entry: the message body. Off in a new record, so
    // that a file from before builds what it always built.
    int m_bodyFields = 0;
    std::string m_mtu = "1280";
    std::string m_pointer = "0";
    std::string m_targetAddress = "::";
    std::string m_destinationAddress = "::";
    int m_flagRouter = 0;
    int m_flagSolicited = 0;
    int m_flagOverride = 0;
    std::string m_curHopLimit = "64";
    int m_flagManaged = 0;
    int m_flagOtherConfig = 0;
    std::string m_routerFlags = "0";  // the advertisement's six low flag bits
    std::string m_routerLifetime = "1800";
    std::string m_reachableTime = "0";
    std::string m_retransTimer = "0";
    std::string m_maxResponseDelay = "0";
    std::string m_multicastAddress = "::";
    std::vector<NdOption> m_options;
    std::vector<MldRecord> m_mldRecords;

    // Type, code and checksum.
    static constexpr int kLength = 4;
    int GetLength() const;
    // The fields a variation may name, placed within the header.
    LayerFields GetVariableFields() const;
    const ByteArray& Build(const FrameContext& frame);
    // Over next header 58 the body is read into the fields where they
    // write it back as captured; the payload takes it otherwise.
    LayerRead Import(std::span<const uint8_t> frame, size_t at,
                     uint32_t protocol = wire::kProtocolIcmp);
    void CollectAutomaticFlags(std::vector<int*>& flags);
    std::string Summarize(const SummaryEndpoints& endpoints, const FrameContext& frame) const;
    static uint32_t NumberOver(const Layer& network);
    void DescribeChecksums(size_t at, const FrameContext& frame, ChecksumCoverage& coverage) const;
    // An echo request or reply stays one when the user changes the network
    // layer between IPv4 and IPv6: its type follows the new one.
    void FollowNetwork(const Layer& network);
    void Serialize(Archive& ar);
    // The fields of the text form: those Serialize stores, in its order,
    // then the extension entry's.
    void DescribeFields(FieldVisitor& fields);
    static constexpr uint32_t kExtensionTag = MakeExtensionTag('I', 'C', 'M', 'X');
    void DescribeExtensionFields(FieldVisitor& fields);
    // Tells sink of each field or row of the body that cannot be built:
    // false when there was one.
    bool CheckBody(MessageSink& sink) const;

private:
    // The body's octets, none when the fields are off or the type has no layout.
    const ByteArray& BuildBody(MessageSink* sink) const;

    ByteArray m_bytes;
    mutable ByteArray m_body;
};
