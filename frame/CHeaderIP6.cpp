#include "CHeaderIP6.h"

#include "Archive.h"
#include "FrameContext.h"
#include "Layers.h"
#include "NumberText.h"

const ByteArray& CHeaderIP6::Build(const FrameContext& frame) {
    const uint32_t firstWord = ((ParseNumber(m_version, 0) & 0x0F) << 28) |
                               ((ParseNumber(m_trafficClass, 0) & 0xFF) << 20) |
                               (ParseNumber(m_flowLabel, 0) & 0xFFFFF);
    const uint32_t payloadLength =
        m_autoLength == 1
            ? static_cast<uint32_t>(frame.frameLength - frame.ethernetHeaderLength - kLength)
            : ParseNumber(m_payloadLength, 0);

    m_bytes.RemoveAll();
    m_bytes.AddBigEndian32(firstWord);
    m_bytes.AddBigEndian16(payloadLength);
    m_bytes.Add(static_cast<uint8_t>(m_autoNextHeader == 1
                                         ? AutomaticProtocol(frame.transportLayer, m_nextHeader)
                                         : ParseNumber(m_nextHeader, 0)));
    m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_hopLimit, 0)));
    frame.ReportInvalidIpv6Addresses();
    m_bytes.Append(frame.ipv6Source.data(), frame.ipv6Source.size());
    m_bytes.Append(frame.ipv6Destination.data(), frame.ipv6Destination.size());
    return m_bytes;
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
