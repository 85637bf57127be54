#include "CHeaderIP6.h"

#include <algorithm>

#include "Archive.h"
#include "CapturedText.h"
#include "ChecksumCoverage.h"
#include "FieldVisitor.h"
#include "FrameContext.h"
#include "Ipv6Text.h"
#include "MessageSink.h"
#include "NumberText.h"
#include "RowList.h"
#include "StepPlan.h"
#include "VariableField.h"
#include "WireFormat.h"

int CHeaderIP6::GetLength() const {
    if (m_extensions.empty())
        return kLength;
    return kLength + static_cast<int>(EncodeIpv6Extensions(m_extensions, 0).bytes.size());
}

// The upper layer's pseudo-header takes the final destination of a routing header.
void CHeaderIP6::FillContext(FrameContext& frame) const {
    frame.ipv6SourceValid = TryParseIpv6Address(m_srcAddr, frame.sourceAddress);
    frame.ipv6DestinationValid = TryParseIpv6Address(m_dstAddr, frame.destinationAddress);
    frame.addressLength = wire::kIpv6AddressLength;
    frame.protocol = frame.CarriedProtocol(m_autoNextHeader, m_nextHeader);
    if (m_extensions.empty())
        return;
    const EncodedIpv6Extensions chain = EncodeIpv6Extensions(m_extensions, *frame.protocol);
    if (chain.finalDestination)
        frame.destinationAddress = *chain.finalDestination;
}

const ByteArray& CHeaderIP6::Build(const FrameContext& frame) {
    const uint32_t firstWord = ((ParseNumber(m_version, 0) & 0x0F) << 28) |
                               ((ParseNumber(m_trafficClass, 0) & 0xFF) << 20) |
                               (ParseNumber(m_flowLabel, 0) & 0xFFFFF);
    const uint32_t payloadLength =
        m_autoLength == 1
            ? static_cast<uint32_t>(frame.ContentLength() - frame.ethernetHeaderLength - kLength)
            : ParseNumber(m_payloadLength, 0);

    const uint8_t carried = frame.CarriedProtocol(m_autoNextHeader, m_nextHeader);
    const EncodedIpv6Extensions chain = EncodeIpv6Extensions(m_extensions, carried);
    if (!chain.fault.empty())
        frame.sink.ShowMessage(chain.fault);
    // The context's destination may be a routing header's final one.
    Ipv6Address destination{};
    TryParseIpv6Address(m_dstAddr, destination);

    m_bytes.RemoveAll();
    m_bytes.AddBigEndian32(firstWord);
    m_bytes.AddBigEndian16(payloadLength);
    m_bytes.Add(chain.bytes.empty() ? carried : chain.firstType);
    m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_hopLimit, 0)));
    frame.ReportInvalidIpv6Addresses();
    m_bytes.Append(frame.sourceAddress.data(), wire::kIpv6AddressLength);
    m_bytes.Append(destination.data(), wire::kIpv6AddressLength);
    m_bytes.Append(chain.bytes.data(), chain.bytes.size());
    return m_bytes;
}

LayerRead CHeaderIP6::Import(std::span<const uint8_t> frame, size_t at) {
    const uint8_t* header = frame.data() + at;
    const uint32_t first = wire::LoadBigEndian32(header);
    m_version = DecimalText(first >> 28);
    m_trafficClass = HexText(first >> 20 & 0xFF, 2);
    m_flowLabel = HexText(first & 0xFFFFF, 5);
    const uint32_t declared = wire::LoadBigEndian16(header + 4);
    m_payloadLength = DecimalText(declared);
    m_autoLength = 0;
    m_nextHeader = DecimalText(header[6]);
    m_autoNextHeader = 0;
    m_hopLimit = DecimalText(header[7]);
    m_srcAddr = Ipv6ToText(header + wire::kIpv6AddressesOffset);
    m_dstAddr = Ipv6ToText(header + wire::kIpv6AddressesOffset + wire::kIpv6AddressLength);
    m_extensions.clear();
    const size_t carried = std::min<size_t>(frame.size() - at - wire::kIpv6HeaderLength, declared);
    // A chain that does not read stays in the payload.
    std::optional<ImportedIpv6Extensions> chain =
        ImportIpv6Extensions(frame.subspan(at + wire::kIpv6HeaderLength, carried), header[6]);
    if (!chain || chain->rows.empty())
        return {.length = wire::kIpv6HeaderLength, .protocol = header[6], .carried = carried};
    m_extensions = std::move(chain->rows);
    m_nextHeader = DecimalText(chain->carried);
    return {.length = wire::kIpv6HeaderLength + chain->length,
            .protocol = chain->carried,
            .carried = carried - chain->length};
}

void CHeaderIP6::CollectAutomaticFlags(std::vector<int*>& flags) {
    flags.insert(flags.end(), {&m_autoLength, &m_autoNextHeader});
}

SummaryEndpoints CHeaderIP6::GetEndpoints() const {
    return {m_srcAddr, m_dstAddr, true, "next header " + m_nextHeader};
}

// The addresses do not step; the transport checksum above sums them as
// they are, the destination being a routing header's final one.
void CHeaderIP6::PlanSteps(size_t at, StepPlan& plan) const {
    const size_t source = at + wire::kIpv6AddressesOffset;
    const size_t destination = source + wire::kIpv6AddressLength;
    uint64_t sum = plan.SumWithHoles(source, destination, {});
    if (const std::optional<Ipv6Address> finalDestination = FinalDestination()) {
        sum += SumWords(finalDestination->data(), finalDestination->size());
    } else {
        sum += plan.SumWithHoles(destination, destination + wire::kIpv6AddressLength, {});
    }
    plan.m_pseudoHeader = StepPlan::PseudoHeader{.constantSum = sum, .fieldMask = 0};
}

// The source is summed where the header holds it; so is the destination,
// unless a routing header names another, final one.
void CHeaderIP6::DescribeChecksums(size_t at, const FrameContext& /*frame*/,
                                   ChecksumCoverage& coverage) const {
    const size_t source = at + wire::kIpv6AddressesOffset;
    ChecksumCoverage::PseudoHeader pseudo{.ranges = {{source, wire::kIpv6AddressLength}}};
    if (const std::optional<Ipv6Address> finalDestination = FinalDestination())
        pseudo.constant = SumWords(finalDestination->data(), finalDestination->size());
    else
        pseudo.ranges.push_back({source + wire::kIpv6AddressLength, wire::kIpv6AddressLength});
    coverage.SetPseudoHeader(std::move(pseudo));
}

std::optional<Ipv6Address> CHeaderIP6::FinalDestination() const {
    if (m_extensions.empty())
        return std::nullopt;
    return EncodeIpv6Extensions(m_extensions, 0).finalDestination;
}

void CHeaderIP6::Serialize(Archive& ar) {
    ar.Exchange(m_version);
    ar.Exchange(m_trafficClass);
    ar.Exchange(m_flowLabel);
    ar.Exchange(m_payloadLength);
    ar.Exchange(m_autoLength);
    ar.Exchange(m_nextHeader);
    ar.Exchange(m_autoNextHeader);
    ar.Exchange(m_hopLimit);
    ar.Exchange(m_srcAddr);
    ar.Exchange(m_dstAddr);
}

void CHeaderIP6::DescribeFields(FieldVisitor& fields) {
    fields.Text("version", m_version);
    fields.Text("trafficClass", m_trafficClass);
    fields.Text("flowLabel", m_flowLabel);
    fields.Text("payloadLength", m_payloadLength);
    fields.Flag("autoLength", m_autoLength);
    fields.Text("nextHeader", m_nextHeader);
    fields.Flag("autoNextHeader", m_autoNextHeader);
    fields.Text("hopLimit", m_hopLimit);
    fields.Text("srcAddr", m_srcAddr);
    fields.Text("dstAddr", m_dstAddr);
    DescribeExtensionFields(fields);
}

void CHeaderIP6::DescribeExtensionFields(FieldVisitor& fields) {
    RowsOf<Ipv6Extension> extensions(m_extensions);
    fields.Rows("extensions", extensions);
}

LayerFields CHeaderIP6::GetVariableFields() const {
    LayerFields layer("ip6");
    layer.Add("trafficClass", QV_TEXT("VariableFields", "トラフィッククラス"), 4, 8);
    layer.Add("flowLabel", QV_TEXT("VariableFields", "フローラベル"), 12, 20);
    layer.Add("hopLimit", QV_TEXT("VariableFields", "ホップリミット"), 56, 8);
    layer.Add("srcAddr", QV_TEXT("VariableFields", "送信元 IPv6 アドレス"),
              wire::kIpv6AddressesOffset * 8, 128, FieldNotation::Ipv6);
    layer.Add("dstAddr", QV_TEXT("VariableFields", "宛先 IPv6 アドレス"),
              (wire::kIpv6AddressesOffset + wire::kIpv6AddressLength) * 8, 128,
              FieldNotation::Ipv6);
    return layer;
}
