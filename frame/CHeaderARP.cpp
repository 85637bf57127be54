#include "CHeaderARP.h"

#include "Archive.h"
#include "NumberText.h"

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
