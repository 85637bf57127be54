#include "TransportFields.h"

#include "Checksum.h"
#include "FrameContext.h"
#include "Layers.h"
#include "NumberText.h"

uint32_t SteppedPort(const std::string& basePort, int increment, int frameIndex) {
    const uint32_t base = ParseNumber(basePort, 0) & 0xFFFF;
    return (base + static_cast<uint32_t>(frameIndex) * static_cast<uint32_t>(increment)) & 0xFFFF;
}

uint16_t PseudoHeaderChecksum(const FrameContext& frame, uint8_t protocol,
                              const ByteArray& header) {
    if (frame.networkLayer == Ipv6) {
        frame.ReportInvalidIpv6Addresses();
        return TransportChecksum(Ipv6, frame.ipv6Source.data(), frame.ipv6Destination.data(),
                                 protocol, header, frame.payload);
    }
    uint8_t src[4];
    uint8_t dst[4];
    for (int i = 0; i < 4; ++i) {
        src[i] = static_cast<uint8_t>(frame.ipv4Source >> (24 - 8 * i));
        dst[i] = static_cast<uint8_t>(frame.ipv4Destination >> (24 - 8 * i));
    }
    return TransportChecksum(frame.networkLayer, src, dst, protocol, header, frame.payload);
}
