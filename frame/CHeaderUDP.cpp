#include "CHeaderUDP.h"

#include "Archive.h"
#include "FrameContext.h"
#include "NumberText.h"
#include "TransportFields.h"

namespace {
constexpr size_t kChecksumOffset = 6;
constexpr uint8_t kProtocolUdp = 17;
}  // namespace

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
        checksum = PseudoHeaderChecksum(frame, kProtocolUdp, m_bytes);
        if (checksum == 0)
            checksum = 0xFFFF;  // a zero on the wire means "no checksum"
    } else {
        checksum = ParseNumber(m_checksum, 0);
    }
    m_bytes.SetBigEndian16At(kChecksumOffset, checksum);
    return m_bytes;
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
