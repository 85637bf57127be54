#include "CHeaderIGMP.h"

#include "Archive.h"
#include "CapturedText.h"
#include "Checksum.h"
#include "ChecksumCoverage.h"
#include "FieldVisitor.h"
#include "NumberText.h"
#include "SummaryText.h"
#include "VariableField.h"
#include "WireFormat.h"

const ByteArray& CHeaderIGMP::Build(const FrameContext& /*frame*/) {
    m_bytes.RemoveAll();
    if (m_igmpVersion == 0) {
        m_bytes.Add(static_cast<uint8_t>(((ParseNumber(m_v1Version, 0) & 0x0F) << 4) |
                                         (ParseNumber(m_v1Type, 0) & 0x0F)));
        m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_v1Unused, 0)));
    } else {
        m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_v2Type, 0)));
        m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_v2MaxRespTime, 0)));
    }
    m_bytes.AddBigEndian16(0);
    m_bytes.AddBigEndian32(m_groupAddr);

    const uint32_t checksum =
        m_autoChecksum == 1 ? InternetChecksum(m_bytes) : ParseNumber(m_checksum, 0);
    m_bytes.SetBigEndian16At(wire::kIgmpChecksumOffset, checksum);
    return m_bytes;
}

LayerRead CHeaderIGMP::Import(std::span<const uint8_t> frame, size_t at) {
    const uint8_t* message = frame.data() + at;
    const uint8_t first = message[0];
    const uint8_t second = message[1];
    // A version 1 query (0x11 without a response time) or report (0x12).
    if ((first == 0x11 && second == 0) || first == 0x12) {
        m_igmpVersion = 0;
        m_v1Version = DecimalText(first >> 4);
        m_v1Type = DecimalText(first & 0x0F);
        m_v1Unused = DecimalText(second);
    } else {
        m_igmpVersion = 1;
        m_v2Type = HexText(first, 2);
        m_v2MaxRespTime = DecimalText(second);
    }
    m_checksum = HexText(wire::LoadBigEndian16(message + wire::kIgmpChecksumOffset), 4);
    m_autoChecksum = 0;
    m_groupAddr = wire::LoadBigEndian32(message + 4);
    return {.length = wire::kIgmpLength};
}

void CHeaderIGMP::CollectAutomaticFlags(std::vector<int*>& flags) {
    flags.push_back(&m_autoChecksum);
}

std::string CHeaderIGMP::Summarize(const SummaryEndpoints& endpoints) const {
    return (m_igmpVersion == 0 ? "IGMPv1 " : "IGMPv2 ") +
           Flow(endpoints.source, endpoints.destination) + " group " + Ipv4Text(m_groupAddr);
}

bool CHeaderIGMP::GoesOver(const Layer& network) {
    return network.GetNumber() == wire::kEtherTypeIpv4;
}

void CHeaderIGMP::DescribeChecksums(size_t at, const FrameContext& /*frame*/,
                                    ChecksumCoverage& coverage) const {
    if (m_autoChecksum == 1) {
        coverage.Add({.checksumOffset = at + wire::kIgmpChecksumOffset,
                      .ranges = {{at, static_cast<size_t>(kLength)}}});
    }
}

void CHeaderIGMP::Serialize(Archive& ar) {
    ar.Exchange(m_igmpVersion);
    ar.Exchange(m_v1Version);
    ar.Exchange(m_v1Type);
    ar.Exchange(m_v1Unused);
    ar.Exchange(m_v2Type);
    ar.Exchange(m_v2MaxRespTime);
    ar.Exchange(m_checksum);
    ar.Exchange(m_autoChecksum);
    ar.Exchange(m_groupAddr);
}

void CHeaderIGMP::DescribeFields(FieldVisitor& fields) {
    fields.Integer("igmpVersion", m_igmpVersion);
    fields.Text("v1Version", m_v1Version);
    fields.Text("v1Type", m_v1Type);
    fields.Text("v1Unused", m_v1Unused);
    fields.Text("v2Type", m_v2Type);
    fields.Text("v2MaxRespTime", m_v2MaxRespTime);
    fields.Text("checksum", m_checksum);
    fields.Flag("autoChecksum", m_autoChecksum);
    fields.Ipv4Address("groupAddr", m_groupAddr);
}

LayerFields CHeaderIGMP::GetVariableFields() const {
    LayerFields layer("igmp");
    layer.Add("groupAddr", QV_TEXT("VariableFields", "グループアドレス"), 32, 32,
              FieldNotation::Ipv4);
    return layer;
}
