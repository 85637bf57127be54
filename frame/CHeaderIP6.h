#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ByteArray.h"
#include "DefinitionExtensions.h"
#include "Ipv6Extensions.h"
#include "Layer.h"

struct LayerFields;
class Archive;
class FieldVisitor;
class ChecksumCoverage;
struct FrameContext;
class StepPlan;

// IPv6 header and its chain of extension headers; addresses are typed as
// text. The next header names what the packet carries after the chain: the
// IPv6 header writes it when there is no chain, the last extension header
// otherwise (the header then names the first extension).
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
    // Kept in the extension entry: the extension headers, in wire order.
    std::vector<Ipv6Extension> m_extensions;

    // Bytes Build appends: 40 and the extension headers.
    static constexpr int kLength = 40;
    int GetLength() const;
    // The fields a variation may name, placed within the header.
    LayerFields GetVariableFields() const;
    void FillContext(FrameContext& frame) const;
    const ByteArray& Build(const FrameContext& frame);
    LayerRead Import(std::span<const uint8_t> frame, size_t at);
    void CollectAutomaticFlags(std::vector<int*>& flags);
    SummaryEndpoints GetEndpoints() const;
    // What the summary adds to the layer's name: " HBH FRAG".
    std::string SummaryExtras() const { return Ipv6ExtensionsSummary(m_extensions); }
    void PlanSteps(size_t at, StepPlan& plan) const;
    void DescribeChecksums(size_t at, const FrameContext& frame, ChecksumCoverage& coverage) const;
    void Serialize(Archive& ar);
    // The fields of the text form: those Serialize stores, in its order,
    // then the extension entry's.
    void DescribeFields(FieldVisitor& fields);
    static constexpr uint32_t kExtensionTag = MakeExtensionTag('I', 'P', '6', 'X');
    void DescribeExtensionFields(FieldVisitor& fields);

private:
    // The destination of the transport's pseudo-header when a routing
    // header makes it another than the header's.
    std::optional<Ipv6Address> FinalDestination() const;

    ByteArray m_bytes;
};
