#include "CHeaderMac.h"

#include "Archive.h"
#include "CapturedText.h"
#include "FieldVisitor.h"
#include "FrameContext.h"
#include "Layers.h"
#include "WireFormat.h"

int CHeaderMac::GetHeaderLength() const {
    const size_t length =
        wire::kEthernetHeaderLength + (m_format == Dix ? 0 : wire::kLlcSnapLength);
    return static_cast<int>(m_tagged == 1 ? length + wire::kVlanTagLength : length);
}

const uint8_t* CHeaderMac::GetSrcAddr() {
    ParseOctets(m_srcAddr, m_addrBytes.data());
    return m_addrBytes.data();
}

const uint8_t* CHeaderMac::GetDstAddr() {
    ParseOctets(m_dstAddr, m_addrBytes.data());
    return m_addrBytes.data();
}

const ByteArray& CHeaderMac::Build(const FrameContext& frame) {
    m_bytes.RemoveAll();
    m_bytes.Append(GetDstAddr(), m_addrBytes.size());
    m_bytes.Append(GetSrcAddr(), m_addrBytes.size());

    if (m_tagged == 1) {
        // Priority and CFI are shifted unmasked: oversized values spill as the field allows.
        const uint32_t tagControl = (static_cast<uint32_t>(m_priority) << 13) |
                                    (static_cast<uint32_t>(m_cfi) << 12) |
                                    (ParseNumber(m_vlanId, 0) & 0x0FFF);
        m_bytes.AddBigEndian16(wire::kTagProtocol);
        m_bytes.AddBigEndian16(tagControl);
    }

    if (m_format == Dix) {
        m_bytes.AddBigEndian16(m_autoType == 1
                                   ? FrameContext::AutomaticNumber(frame.network, m_type)
                                   : ParseNumber(m_type, 0));
    } else {
        // The 802.3 length counts every byte after the length field, LLC/SNAP included.
        const int lengthFieldEnd = GetHeaderLength() - static_cast<int>(wire::kLlcSnapLength);
        const auto automatic = static_cast<uint32_t>(frame.frameLength - lengthFieldEnd);
        m_bytes.AddBigEndian16(m_autoLength == 1 ? automatic : ParseNumber(m_length, 0));
        AddOctets(m_bytes, m_llcSnap);
    }
    return m_bytes;
}

size_t CHeaderMac::Import(std::span<const uint8_t> frame, bool bare, uint32_t& etherType) {
    SetOctetTexts(m_dstAddr, frame.data());
    SetOctetTexts(m_srcAddr, frame.data() + 6);
    size_t at = 12;
    m_tagged = 0;
    if (!bare && frame.size() >= 18 &&
        wire::LoadBigEndian16(frame.data() + 12) == wire::kTagProtocol) {
        const uint32_t control = wire::LoadBigEndian16(frame.data() + 14);
        m_tagged = 1;
        m_priority = static_cast<int>(control >> 13);
        m_cfi = static_cast<int>(control >> 12 & 1);
        m_vlanId = DecimalText(control & 0x0FFF);
        at += wire::kVlanTagLength;
    }
    const uint32_t typeOrLength = wire::LoadBigEndian16(frame.data() + at);
    at += 2;
    if (!bare && typeOrLength <= wire::kLargest8023Length &&
        frame.size() >= at + wire::kLlcSnapLength) {
        const uint8_t* llcSnap = frame.data() + at;
        m_format = Ieee8023;
        m_length = HexText(typeOrLength, 4);
        m_autoLength = 0;
        SetOctetTexts(m_llcSnap, llcSnap);
        // RFC 1042: AA AA 03, OUI 0, then an EtherType.
        const bool snap = wire::LoadBigEndian16(llcSnap) == 0xAAAA &&
                          wire::LoadBigEndian32(llcSnap + 2) == 0x03000000;
        etherType = snap ? wire::LoadBigEndian16(llcSnap + 6) : kNoEtherType;
        return at + wire::kLlcSnapLength;
    }
    m_format = Dix;
    m_type = HexText(typeOrLength, 4);
    m_autoType = 0;
    etherType = typeOrLength;
    return at;
}

void CHeaderMac::CollectAutomaticFlags(std::vector<int*>& flags) {
    flags.push_back(m_format == Dix ? &m_autoType : &m_autoLength);
}

std::string CHeaderMac::Summarize() const {
    const std::string text = m_format == Dix ? "Ethernet" : "802.3";
    return m_tagged == 1 ? text + " VLAN " + m_vlanId : text;
}

void CHeaderMac::FillFromAdapter(const uint8_t* hardwareAddress) {
    FillOctetTexts(m_srcAddr, hardwareAddress);
}

void CHeaderMac::Serialize(Archive& ar) {
    ar.Exchange(m_srcAddr);
    ar.Exchange(m_dstAddr);
    ar.Exchange(m_autoType);
    ar.Exchange(m_autoLength);
    ar.Exchange(m_type);
    ar.Exchange(m_length);
    ar.Exchange(m_llcSnap);
    ar.Exchange(m_priority);
    ar.Exchange(m_cfi);
    ar.Exchange(m_tagged);
    ar.Exchange(m_vlanId);
    ar.Exchange(m_format);
}

void CHeaderMac::DescribeFields(FieldVisitor& fields) {
    fields.Octets("srcAddr", m_srcAddr);
    fields.Octets("dstAddr", m_dstAddr);
    fields.Flag("autoType", m_autoType);
    fields.Flag("autoLength", m_autoLength);
    fields.Text("type", m_type);
    fields.Text("length", m_length);
    fields.Octets("llcSnap", m_llcSnap);
    fields.Integer("priority", m_priority);
    fields.Integer("cfi", m_cfi);
    fields.Flag("tagged", m_tagged);
    fields.Text("vlanId", m_vlanId);
    fields.Integer("format", m_format);
}
