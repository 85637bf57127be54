#include "CHeaderICMP.h"

#include "Archive.h"
#include "CapturedText.h"
#include "Checksum.h"
#include "FieldVisitor.h"
#include "FrameContext.h"
#include "NumberText.h"
#include "SummaryText.h"
#include "TransportFields.h"
#include "WireFormat.h"

namespace {

// The checksum's kind follows the next header the IPv6 header writes, so a
// typed next header of 1 keeps the ICMPv4 message; IPv4 never carries ICMPv6.
bool IsIcmpv6(const FrameContext& frame) {
    return frame.addressLength == wire::kIpv6AddressLength &&
           frame.protocol == wire::kProtocolIcmpv6;
}

}  // namespace

const ByteArray& CHeaderICMP::Build(const FrameContext& frame) {
    m_bytes.RemoveAll();
    m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_type, 0)));
    m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_code, 0)));
    m_bytes.AddBigEndian16(0);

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

LayerRead CHeaderICMP::Import(std::span<const uint8_t> frame, size_t at) {
    const uint8_t* header = frame.data() + at;
    m_type = DecimalText(header[0]);
    m_code = DecimalText(header[1]);
    m_checksum = HexText(wire::LoadBigEndian16(header + wire::kIcmpChecksumOffset), 4);
    m_autoChecksum = 0;
    return {.length = wire::kIcmpHeaderLength};
}

void CHeaderICMP::CollectAutomaticFlags(std::vector<int*>& flags) {
    flags.push_back(&m_autoChecksum);
}

std::string CHeaderICMP::Summarize(const SummaryEndpoints& endpoints,
                                   const FrameContext& frame) const {
    return (IsIcmpv6(frame) ? "ICMPv6 " : "ICMP ") + Flow(endpoints.source, endpoints.destination) +
           " type " + m_type + " code " + m_code;
}

uint32_t CHeaderICMP::NumberOver(const Layer& network) {
    return network.GetNumber() == wire::kEtherTypeIpv6 ? wire::kProtocolIcmpv6
                                                       : wire::kProtocolIcmp;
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
}
