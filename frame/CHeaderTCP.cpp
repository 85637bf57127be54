#include "CHeaderTCP.h"

#include "Archive.h"
#include "CapturedText.h"
#include "FieldVisitor.h"
#include "FrameContext.h"
#include "NumberText.h"
#include "TransportFields.h"
#include "WireFormat.h"

const ByteArray& CHeaderTCP::Build(const FrameContext& frame) {
    const auto flag = [](int value, int bit) { return static_cast<uint32_t>(value) << bit; };
    // The six older flags keep how a file's other values always built.
    const uint32_t classicFlags = flag(m_flagUrg, 5) | flag(m_flagAck, 4) | flag(m_flagPsh, 3) |
                                  flag(m_flagRst, 2) | flag(m_flagSyn, 1) | flag(m_flagFin, 0);
    const uint32_t flags = (classicFlags & 0x3F) | flag(m_flagCwr & 1, 7) | flag(m_flagEce & 1, 6);

    m_bytes.RemoveAll();
    m_bytes.AddBigEndian16(SteppedPort(m_srcPort, m_srcIncrement, frame.frameIndex));
    m_bytes.AddBigEndian16(SteppedPort(m_dstPort, m_dstIncrement, frame.frameIndex));
    m_bytes.AddBigEndian32(ParseNumber(m_seqNumber, 0));
    m_bytes.AddBigEndian32(ParseNumber(m_ackNumber, 0));
    m_bytes.Add(static_cast<uint8_t>(((static_cast<uint32_t>(m_headerLength) << 4) & 0xF0) |
                                     (m_flagAe & 1)));
    m_bytes.Add(static_cast<uint8_t>(flags));
    m_bytes.AddBigEndian16(ParseNumber(m_window, 0));
    m_bytes.AddBigEndian16(0);
    m_bytes.AddBigEndian16(ParseNumber(m_urgentPointer, 0));

    const uint32_t checksum = m_autoChecksum == 1
                                  ? PseudoHeaderChecksum(frame, wire::kProtocolTcp, m_bytes)
                                  : ParseNumber(m_checksum, 0);
    m_bytes.SetBigEndian16At(wire::kTcpChecksumOffset, checksum);
    return m_bytes;
}

LayerRead CHeaderTCP::Import(std::span<const uint8_t> frame, size_t at) {
    const uint8_t* header = frame.data() + at;
    ImportPorts(header, m_srcPort, m_dstPort);
    m_seqNumber = DecimalText(wire::LoadBigEndian32(header + 4));
    m_ackNumber = DecimalText(wire::LoadBigEndian32(header + 8));
    // Options follow the 20 bytes in the payload, which the checksum covers alike.
    m_headerLength = header[12] >> 4;
    m_flagAe = header[12] & 1;
    const uint8_t flags = header[13];
    m_flagCwr = flags >> 7 & 1;
    m_flagEce = flags >> 6 & 1;
    m_flagUrg = flags >> 5 & 1;
    m_flagAck = flags >> 4 & 1;
    m_flagPsh = flags >> 3 & 1;
    m_flagRst = flags >> 2 & 1;
    m_flagSyn = flags >> 1 & 1;
    m_flagFin = flags & 1;
    m_window = DecimalText(wire::LoadBigEndian16(header + 14));
    m_checksum = HexText(wire::LoadBigEndian16(header + wire::kTcpChecksumOffset), 4);
    m_autoChecksum = 0;
    m_urgentPointer = DecimalText(wire::LoadBigEndian16(header + 18));
    return {.length = wire::kTcpHeaderLength};
}

void CHeaderTCP::CollectAutomaticFlags(std::vector<int*>& flags) {
    flags.push_back(&m_autoChecksum);
}

std::string CHeaderTCP::Summarize(const SummaryEndpoints& endpoints) const {
    return "TCP " + PortFlow(endpoints, m_srcPort, m_dstPort);
}

void CHeaderTCP::PlanSteps(size_t at, StepPlan& plan) const {
    PlanPortSteps({.at = at,
                   .srcIncrement = m_srcIncrement,
                   .dstIncrement = m_dstIncrement,
                   .autoChecksum = m_autoChecksum == 1,
                   .checksumOffset = wire::kTcpChecksumOffset,
                   .protocol = wire::kProtocolTcp,
                   .zeroAsOnes = false},
                  plan);
}

void CHeaderTCP::Serialize(Archive& ar) {
    ar.Exchange(m_srcPort);
    ar.Exchange(m_srcIncrement);
    ar.Exchange(m_dstPort);
    ar.Exchange(m_dstIncrement);
    ar.Exchange(m_seqNumber);
    ar.Exchange(m_ackNumber);
    ar.Exchange(m_headerLength);
    ar.Exchange(m_flagUrg);
    ar.Exchange(m_flagAck);
    ar.Exchange(m_flagPsh);
    ar.Exchange(m_flagRst);
    ar.Exchange(m_flagSyn);
    ar.Exchange(m_flagFin);
    ar.Exchange(m_window);
    ar.Exchange(m_urgentPointer);
    ar.Exchange(m_checksum);
    ar.Exchange(m_autoChecksum);
}

void CHeaderTCP::DescribeFields(FieldVisitor& fields) {
    fields.Text("srcPort", m_srcPort);
    fields.Integer("srcIncrement", m_srcIncrement);
    fields.Text("dstPort", m_dstPort);
    fields.Integer("dstIncrement", m_dstIncrement);
    fields.Text("seqNumber", m_seqNumber);
    fields.Text("ackNumber", m_ackNumber);
    fields.Integer("headerLength", m_headerLength);
    fields.Flag("flagUrg", m_flagUrg);
    fields.Flag("flagAck", m_flagAck);
    fields.Flag("flagPsh", m_flagPsh);
    fields.Flag("flagRst", m_flagRst);
    fields.Flag("flagSyn", m_flagSyn);
    fields.Flag("flagFin", m_flagFin);
    fields.Text("window", m_window);
    fields.Text("urgentPointer", m_urgentPointer);
    fields.Text("checksum", m_checksum);
    fields.Flag("autoChecksum", m_autoChecksum);
    DescribeExtensionFields(fields);
}

void CHeaderTCP::DescribeExtensionFields(FieldVisitor& fields) {
    fields.Flag("flagCwr", m_flagCwr);
    fields.Flag("flagEce", m_flagEce);
    fields.Flag("flagAe", m_flagAe);
}
