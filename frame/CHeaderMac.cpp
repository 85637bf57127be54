#include "CHeaderMac.h"

#include "Archive.h"
#include "FrameContext.h"
#include "Layers.h"

namespace {

constexpr size_t kVlanTagLength = 4;
constexpr size_t kLlcSnapLength = 8;

uint32_t AutomaticEtherType(int networkLayer, const std::string& typedType) {
    switch (networkLayer) {
        case Ipv4:
            return 0x0800;
        case Ipv6:
            return 0x86DD;
        case Arp:
            return 0x0806;
        default:
            return ParseNumber(typedType, 0);
    }
}

}  // namespace

int CHeaderMac::GetHeaderLength() const {
    const int length = m_format == Dix ? 14 : 22;
    return m_tagged == 1 ? length + static_cast<int>(kVlanTagLength) : length;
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
        m_bytes.AddBigEndian16(0x8100);
        m_bytes.AddBigEndian16(tagControl);
    }

    if (m_format == Dix) {
        m_bytes.AddBigEndian16(m_autoType == 1 ? AutomaticEtherType(frame.networkLayer, m_type)
                                               : ParseNumber(m_type, 0));
    } else {
        // The 802.3 length counts every byte after the length field, LLC/SNAP included.
        const int lengthFieldEnd = GetHeaderLength() - static_cast<int>(kLlcSnapLength);
        const auto automatic = static_cast<uint32_t>(frame.frameLength - lengthFieldEnd);
        m_bytes.AddBigEndian16(m_autoLength == 1 ? automatic : ParseNumber(m_length, 0));
        AddOctets(m_bytes, m_llcSnap);
    }
    return m_bytes;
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
