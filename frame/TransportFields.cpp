#include "TransportFields.h"

#include "AddressText.h"
#include "Checksum.h"
#include "FrameDefinition.h"
#include "Layers.h"
#include "NumberText.h"

uint32_t SteppedPort(const std::string& basePort, int increment, int frameIndex) {
    const uint32_t base = ParseNumber(basePort, 0) & 0xFFFF;
    return (base + static_cast<uint32_t>(frameIndex) * static_cast<uint32_t>(increment)) & 0xFFFF;
}

uint16_t PseudoHeaderChecksum(const FrameDefinition& view, int frameIndex, uint8_t protocol,
                              const ByteArray& header) {
    const CHeaders& headers = view.m_headers;
    Ipv6Address src{};
    Ipv6Address dst{};
    if (view.m_networkLayer == Ipv4) {
        const uint32_t srcAddr = headers.m_ip.GetSrcAddrAt(frameIndex);
        const uint32_t dstAddr = headers.m_ip.GetDstAddrAt(frameIndex);
        for (int i = 0; i < 4; ++i) {
            src[i] = static_cast<uint8_t>(srcAddr >> (24 - 8 * i));
            dst[i] = static_cast<uint8_t>(dstAddr >> (24 - 8 * i));
        }
    } else if (view.m_networkLayer == Ipv6) {
        src = ParseIpv6Address(headers.m_ip6.m_srcAddr, AddressRole::Source, view.GetMessageSink());
        dst = ParseIpv6Address(headers.m_ip6.m_dstAddr, AddressRole::Destination,
                               view.GetMessageSink());
    }
    return TransportChecksum(view.m_networkLayer, src.data(), dst.data(), protocol, header,
                             headers.m_payload.m_bytes);
}
