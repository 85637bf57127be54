#include "CHeaderICMP.h"

#include <algorithm>

#include "Archive.h"
#include "CapturedText.h"
#include "Checksum.h"
#include "ChecksumCoverage.h"
#include "FieldVisitor.h"
#include "FrameContext.h"
#include "IcmpMessageBody.h"
#include "IcmpMessageLayout.h"
#include "MessageSink.h"
#include "NumberText.h"
#include "RowList.h"
#include "SummaryText.h"
#include "TransportFields.h"
#include "VariableField.h"
#include "WireFormat.h"

namespace {

// The checksum's kind follows the next header the IPv6 header writes, so a
// typed next header of 1 keeps the ICMPv4 message; IPv4 never carries ICMPv6.
bool IsIcmpv6(const FrameContext& frame) {
    return frame.addressLength == wire::kIpv6AddressLength &&
           frame.protocol == wire::kProtocolIcmpv6;
}

// Passes messages on and notes that there was one.
class CountingSink final : public MessageSink {
public:
    CountingSink(MessageSink& sink, bool& clean) : m_sink(sink), m_clean(clean) {}
    void ShowMessage(const std::string& text) override {
        m_clean = false;
        m_sink.ShowMessage(text);
    }

private:
    MessageSink& m_sink;
    bool& m_clean;
};

}  // namespace

const ByteArray& CHeaderICMP::BuildBody(MessageSink* sink) const {
    m_body.RemoveAll();
    if (m_bodyFields != 1)
        return m_body;
    if (const IcmpMessageLayout* layout = FindIcmpv6Layout(ParseNumber(m_type, 0) & 0xff))
        WriteIcmpBody(*this, *layout, m_body, sink);
    return m_body;
}

int CHeaderICMP::GetLength() const {
    return kLength + static_cast<int>(BuildBody(nullptr).GetSize());
}

bool CHeaderICMP::CheckBody(MessageSink& sink) const {
    bool clean = true;
    CountingSink counting(sink, clean);
    BuildBody(&counting);
    return clean;
}

const ByteArray& CHeaderICMP::Build(const FrameContext& frame) {
    m_bytes.RemoveAll();
    m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_type, 0)));
    m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_code, 0)));
    m_bytes.AddBigEndian16(0);
    m_bytes.Append(BuildBody(&frame.sink));

    uint32_t checksum;
    if (m_autoChecksum == 1 && IsIcmpv6(frame)) {
        checksum = PseudoHeaderChecksum(frame, wire::kProtocolIcmpv6, m_bytes);
    } else if (m_autoChecksum == 1) {
        // ICMPv4 has no pseudo-header; the payload is covered.
        const ByteArray& payload = frame.payload;
        ChecksumAccumulator sum;
        sum.Add(m_bytes.GetData(), m_bytes.GetSize());
        sum.Add(payload.GetData(), payload.GetSize());
        checksum = sum.GetChecksum();
    } else {
        checksum = ParseNumber(m_checksum, 0);
    }
    m_bytes.SetBigEndian16At(wire::kIcmpChecksumOffset, checksum);
    return m_bytes;
}

// ICMPv6 sums the pseudo-header; ICMPv4 its message and the payload alone.
void CHeaderICMP::DescribeChecksums(size_t at, const FrameContext& frame,
                                    ChecksumCoverage& coverage) const {
    if (m_autoChecksum != 1)
        return;
    const auto end = static_cast<size_t>(frame.ContentLength());
    const size_t checksumOffset = at + wire::kIcmpChecksumOffset;
    if (IsIcmpv6(frame)) {
        coverage.Add(coverage.TransportSum(at, end, checksumOffset, wire::kProtocolIcmpv6, false));
    } else {
        coverage.Add({.checksumOffset = checksumOffset, .ranges = {{at, end - at}}});
    }
}

LayerRead CHeaderICMP::Import(std::span<const uint8_t> frame, size_t at, uint32_t protocol) {
    const uint8_t* header = frame.data() + at;
    m_type = DecimalText(header[0]);
    m_code = DecimalText(header[1]);
    m_checksum = HexText(wire::LoadBigEndian16(header + wire::kIcmpChecksumOffset), 4);
    m_autoChecksum = 0;
    const IcmpMessageLayout* layout = FindIcmpv6Layout(header[0]);
    if (protocol != wire::kProtocolIcmpv6 || layout == nullptr)
        return {.length = wire::kIcmpHeaderLength};

    const CHeaderICMP headerOnly = *this;
    const std::span<const uint8_t> body = frame.subspan(at + wire::kIcmpHeaderLength);
    const std::optional<size_t> read = ReadIcmpBody(*this, *layout, body);
    m_bodyFields = 1;
    const ByteArray& rebuilt = BuildBody(nullptr);
    if (!read || *read != rebuilt.GetSize() ||
        !std::equal(rebuilt.GetData(), rebuilt.GetData() + rebuilt.GetSize(), body.begin())) {
        *this = headerOnly;
        return {.length = wire::kIcmpHeaderLength};
    }
    return {.length = wire::kIcmpHeaderLength + *read};
}

void CHeaderICMP::CollectAutomaticFlags(std::vector<int*>& flags) {
    flags.push_back(&m_autoChecksum);
}

std::string CHeaderICMP::Summarize(const SummaryEndpoints& endpoints,
                                   const FrameContext& frame) const {
    const IcmpMessageLayout* layout = FindIcmpv6Layout(ParseNumber(m_type, 0) & 0xff);
    if (m_bodyFields == 1 && layout != nullptr && IsIcmpv6(frame)) {
        std::string summary = std::string("ICMPv6 ") + layout->name;
        if (layout->Has(IcmpPart::Target))
            summary += ' ' + m_targetAddress;
        else if (layout->Has(IcmpPart::MldAddress))
            summary += ' ' + m_multicastAddress;
        return summary;
    }
    return (IsIcmpv6(frame) ? "ICMPv6 " : "ICMP ") + Flow(endpoints.source, endpoints.destination) +
           " type " + m_type + " code " + m_code;
}

uint32_t CHeaderICMP::NumberOver(const Layer& network) {
    return network.GetNumber() == wire::kEtherTypeIpv6 ? wire::kProtocolIcmpv6
                                                       : wire::kProtocolIcmp;
}

void CHeaderICMP::FollowNetwork(const Layer& network) {
    static constexpr struct {
        const char* icmp;
        const char* icmpv6;
    } kEchoes[] = {{"8", "128"}, {"0", "129"}};
    if (network.GetNext() != NextLayer::Transport)
        return;
    const bool icmpv6 = NumberOver(network) == wire::kProtocolIcmpv6;
    for (const auto& echo : kEchoes) {
        if (m_type == (icmpv6 ? echo.icmp : echo.icmpv6)) {
            m_type = icmpv6 ? echo.icmpv6 : echo.icmp;
            return;
        }
    }
}

void CHeaderICMP::Serialize(Archive& ar) {
    ar.Exchange(m_type);
    ar.Exchange(m_code);
    ar.Exchange(m_checksum);
    ar.Exchange(m_autoChecksum);
}

void CHeaderICMP::DescribeFields(FieldVisitor& fields) {
    fields.Text("type", m_type);
    fields.Text("code", m_code);
    fields.Text("checksum", m_checksum);
    fields.Flag("autoChecksum", m_autoChecksum);
    DescribeExtensionFields(fields);
}

void CHeaderICMP::DescribeExtensionFields(FieldVisitor& fields) {
    fields.Flag("bodyFields", m_bodyFields);
    fields.Text("mtu", m_mtu);
    fields.Text("pointer", m_pointer);
    fields.Text("targetAddress", m_targetAddress);
    fields.Text("destinationAddress", m_destinationAddress);
    fields.Flag("flagRouter", m_flagRouter);
    fields.Flag("flagSolicited", m_flagSolicited);
    fields.Flag("flagOverride", m_flagOverride);
    fields.Text("curHopLimit", m_curHopLimit);
    fields.Flag("flagManaged", m_flagManaged);
    fields.Flag("flagOtherConfig", m_flagOtherConfig);
    fields.Text("routerFlags", m_routerFlags);
    fields.Text("routerLifetime", m_routerLifetime);
    fields.Text("reachableTime", m_reachableTime);
    fields.Text("retransTimer", m_retransTimer);
    fields.Text("maxResponseDelay", m_maxResponseDelay);
    fields.Text("multicastAddress", m_multicastAddress);
    RowsOf<NdOption> options(m_options);
    fields.Rows("options", options);
    RowsOf<MldRecord> records(m_mldRecords);
    fields.Rows("mldRecords", records);
}

LayerFields CHeaderICMP::GetVariableFields() const {
    LayerFields layer("icmp");
    // An echo's identifier and sequence number are the four bytes after the
    // header: the start of the payload, or of nothing when it is shorter.
    const uint32_t type = ParseNumber(m_type, 0);
    if (type == wire::kIcmpEchoRequest || type == wire::kIcmpEchoReply ||
        type == wire::kIcmpv6EchoRequest || type == wire::kIcmpv6EchoReply) {
        layer.Add("identifier", QV_TEXT("VariableFields", "エコーの識別子"), 32, 16);
        layer.Add("sequence", QV_TEXT("VariableFields", "エコーのシーケンス番号"), 48, 16);
    }
    return layer;
}
