#include "CHeaderIP.h"

#include "Archive.h"
#include "Checksum.h"
#include "FrameContext.h"
#include "Layers.h"
#include "NumberText.h"

namespace {

constexpr size_t kChecksumOffset = 10;

// Address arithmetic wraps modulo 2^32, the increment taken as signed.
uint32_t Stepped(uint32_t base, int increment, int frameIndex) {
    return base + static_cast<uint32_t>(frameIndex) * static_cast<uint32_t>(increment);
}

}  // namespace

uint32_t CHeaderIP::GetSrcAddrAt(int frameIndex) const {
    return Stepped(m_srcAddr, m_srcIncrement, frameIndex);
}

uint32_t CHeaderIP::GetDstAddrAt(int frameIndex) const {
    return Stepped(m_dstAddr, m_dstIncrement, frameIndex);
}

const ByteArray& CHeaderIP::Build(const FrameContext& frame) {
    const uint32_t totalLength =
        m_autoLength == 1 ? static_cast<uint32_t>(frame.frameLength - frame.ethernetHeaderLength)
                          : ParseNumber(m_totalLength, 0);

    m_bytes.RemoveAll();
    m_bytes.Add(static_cast<uint8_t>((m_version << 4) | (m_headerLength & 0x0F)));
    m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_tos, 0)));
    m_bytes.AddBigEndian16(totalLength);
    m_bytes.AddBigEndian16(ParseNumber(m_identification, 0));
    m_bytes.AddBigEndian16(ParseNumber(m_fragment, 0));
    m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_ttl, 0)));
    m_bytes.Add(static_cast<uint8_t>(m_autoProtocol == 1
                                         ? AutomaticProtocol(frame.transportLayer, m_protocol)
                                         : ParseNumber(m_protocol, 0)));
    m_bytes.AddBigEndian16(0);
    m_bytes.AddBigEndian32(GetSrcAddrAt(frame.frameIndex));
    m_bytes.AddBigEndian32(GetDstAddrAt(frame.frameIndex));

    const uint32_t checksum =
        m_autoChecksum == 1 ? InternetChecksum(m_bytes) : ParseNumber(m_checksum, 0);
    m_bytes.SetBigEndian16At(kChecksumOffset, checksum);
    return m_bytes;
}

void CHeaderIP::Serialize(Archive& ar) {
    ar.Exchange(m_version);
    ar.Exchange(m_headerLength);
    ar.Exchange(m_tos);
    ar.Exchange(m_identification);
    ar.Exchange(m_fragment);
    ar.Exchange(m_ttl);
    ar.Exchange(m_checksum);
    ar.Exchange(m_autoChecksum);
    ar.Exchange(m_totalLength);
    ar.Exchange(m_autoLength);
    ar.Exchange(m_protocol);
    ar.Exchange(m_autoProtocol);
    ar.Exchange(m_srcAddr);
    ar.Exchange(m_srcIncrement);
    ar.Exchange(m_dstAddr);
    ar.Exchange(m_dstIncrement);
}
