#include "CHeaderARP.h"

#include "Archive.h"
#include "CapturedText.h"
#include "FieldVisitor.h"
#include "NumberText.h"
#include "SummaryText.h"
#include "VariableField.h"
#include "WireFormat.h"

const ByteArray& CHeaderARP::Build(const FrameContext& /*frame*/) {
    // The two address lengths are written as typed; the layout stays 6 and 4.
    m_bytes.RemoveAll();
    m_bytes.AddBigEndian16(ParseNumber(m_hardwareType, 0));
    m_bytes.AddBigEndian16(ParseNumber(m_protocolType, 0));
    m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_hardwareAddrLength, 0)));
    m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_protocolAddrLength, 0)));
    m_bytes.AddBigEndian16(ParseNumber(m_operation, 0));
    AddOctets(m_bytes, m_senderMac);
    m_bytes.AddBigEndian32(m_senderIp);
    AddOctets(m_bytes, m_targetMac);
    m_bytes.AddBigEndian32(m_targetIp);
    return m_bytes;
}

LayerRead CHeaderARP::Import(std::span<const uint8_t> frame, size_t at) {
    const uint8_t* packet = frame.data() + at;
    m_hardwareType = DecimalText(wire::LoadBigEndian16(packet));
    m_protocolType = HexText(wire::LoadBigEndian16(packet + 2), 4);
    m_hardwareAddrLength = DecimalText(packet[4]);
    m_protocolAddrLength = DecimalText(packet[5]);
    m_operation = DecimalText(wire::LoadBigEndian16(packet + 6));
    SetOctetTexts(m_senderMac, packet + 8);
    m_senderIp = wire::LoadBigEndian32(packet + 14);
    SetOctetTexts(m_targetMac, packet + 18);
    m_targetIp = wire::LoadBigEndian32(packet + 24);
    return {.length = wire::kArpLength};
}

std::string CHeaderARP::Summarize(const SummaryEndpoints& /*endpoints*/) const {
    return "ARP " + Flow(Ipv4Text(m_senderIp), Ipv4Text(m_targetIp)) + " operation " + m_operation;
}

void CHeaderARP::FillFromAdapter(const uint8_t* hardwareAddress) {
    FillOctetTexts(m_senderMac, hardwareAddress);
}

void CHeaderARP::Serialize(Archive& ar) {
    ar.Exchange(m_hardwareType);
    ar.Exchange(m_protocolType);
    ar.Exchange(m_hardwareAddrLength);
    ar.Exchange(m_protocolAddrLength);
    ar.Exchange(m_operation);
    ar.Exchange(m_senderMac);
    ar.Exchange(m_targetMac);
    ar.Exchange(m_senderIp);
    ar.Exchange(m_targetIp);
}

void CHeaderARP::DescribeFields(FieldVisitor& fields) {
    fields.Text("hardwareType", m_hardwareType);
    fields.Text("protocolType", m_protocolType);
    fields.Text("hardwareAddrLength", m_hardwareAddrLength);
    fields.Text("protocolAddrLength", m_protocolAddrLength);
    fields.Text("operation", m_operation);
    fields.Octets("senderMac", m_senderMac);
    fields.Octets("targetMac", m_targetMac);
    fields.Ipv4Address("senderIp", m_senderIp);
    fields.Ipv4Address("targetIp", m_targetIp);
}

LayerFields CHeaderARP::GetVariableFields() const {
    LayerFields layer("arp");
    layer.Add("senderMac", QV_TEXT("VariableFields", "発信元 MAC アドレス"), 64, 48,
              FieldNotation::Mac);
    layer.Add("senderIp", QV_TEXT("VariableFields", "発信元 IPv4 アドレス"), 112, 32,
              FieldNotation::Ipv4);
    layer.Add("targetMac", QV_TEXT("VariableFields", "送信先 MAC アドレス"), 144, 48,
              FieldNotation::Mac);
    layer.Add("targetIp", QV_TEXT("VariableFields", "送信先 IPv4 アドレス"), 192, 32,
              FieldNotation::Ipv4);
    return layer;
}
