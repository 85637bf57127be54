#include "CHeaderUDP.h"

#include "Archive.h"
#include "CapturedText.h"
#include "ChecksumCoverage.h"
#include "FieldVisitor.h"
#include "FrameContext.h"
#include "NumberText.h"
#include "TransportFields.h"
#include "VariableField.h"
#include "WireFormat.h"

const ByteArray& CHeaderUDP::Build(const FrameContext& frame) {
    const auto payloadLength = static_cast<uint32_t>(frame.payload.GetSize());

    m_bytes.RemoveAll();
    m_bytes.AddBigEndian16(SteppedPort(m_srcPort, m_srcIncrement, frame.frameIndex));
    m_bytes.AddBigEndian16(SteppedPort(m_dstPort, m_dstIncrement, frame.frameIndex));
    m_bytes.AddBigEndian16(m_autoLength == 1 ? static_cast<uint32_t>(kLength) + payloadLength
                                             : ParseNumber(m_length, 0));
    m_bytes.AddBigEndian16(0);

    uint32_t checksum;
    if (m_autoChecksum == 1) {
        checksum = PseudoHeaderChecksum(frame, wire::kProtocolUdp, m_bytes);
        if (checksum == 0)
            checksum = 0xFFFF;  // a zero on the wire means "no checksum"
    } else {
        checksum = ParseNumber(m_checksum, 0);
    }
    m_bytes.SetBigEndian16At(wire::kUdpChecksumOffset, checksum);
    return m_bytes;
}

LayerRead CHeaderUDP::Import(std::span<const uint8_t> frame, size_t at) {
    const uint8_t* header = frame.data() + at;
    ImportPorts(header, m_srcPort, m_dstPort);
    m_length = DecimalText(wire::LoadBigEndian16(header + 4));
    m_autoLength = 0;
    m_checksum = HexText(wire::LoadBigEndian16(header + wire::kUdpChecksumOffset), 4);
    m_autoChecksum = 0;
    return {.length = wire::kUdpHeaderLength};
}

void CHeaderUDP::CollectAutomaticFlags(std::vector<int*>& flags) {
    flags.insert(flags.end(), {&m_autoLength, &m_autoChecksum});
}

std::string CHeaderUDP::Summarize(const SummaryEndpoints& endpoints) const {
    return "UDP " + PortFlow(endpoints, m_srcPort, m_dstPort);
}

void CHeaderUDP::PlanSteps(size_t at, StepPlan& plan) const {
    PlanPortSteps({.at = at,
                   .srcIncrement = m_srcIncrement,
                   .dstIncrement = m_dstIncrement,
                   .autoChecksum = m_autoChecksum == 1,
                   .checksumOffset = wire::kUdpChecksumOffset,
                   .protocol = wire::kProtocolUdp,
                   .zeroAsOnes = true},
                  plan);
}

void CHeaderUDP::DescribeChecksums(size_t at, const FrameContext& frame,
                                   ChecksumCoverage& coverage) const {
    if (m_autoChecksum == 1) {
        coverage.Add(coverage.TransportSum(at, static_cast<size_t>(frame.ContentLength()),
                                           at + wire::kUdpChecksumOffset, wire::kProtocolUdp,
                                           true));
    }
}

void CHeaderUDP::Serialize(Archive& ar) {
    ar.Exchange(m_srcPort);
    ar.Exchange(m_srcIncrement);
    ar.Exchange(m_dstPort);
    ar.Exchange(m_dstIncrement);
    ar.Exchange(m_length);
    ar.Exchange(m_autoLength);
    ar.Exchange(m_checksum);
    ar.Exchange(m_autoChecksum);
}

void CHeaderUDP::DescribeFields(FieldVisitor& fields) {
    fields.Text("srcPort", m_srcPort);
    fields.Integer("srcIncrement", m_srcIncrement);
    fields.Text("dstPort", m_dstPort);
    fields.Integer("dstIncrement", m_dstIncrement);
    fields.Text("length", m_length);
    fields.Flag("autoLength", m_autoLength);
    fields.Text("checksum", m_checksum);
    fields.Flag("autoChecksum", m_autoChecksum);
}

LayerFields CHeaderUDP::GetVariableFields() const {
    LayerFields layer("udp");
    AddPortFields(layer);
    return layer;
}
