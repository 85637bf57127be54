#include "CHeaderTCP.h"

#include "Archive.h"
#include "FrameContext.h"
#include "NumberText.h"
#include "TransportFields.h"

namespace {
constexpr size_t kChecksumOffset = 16;
constexpr uint8_t kProtocolTcp = 6;
}  // namespace

const ByteArray& CHeaderTCP::Build(const FrameContext& frame) {
    const auto flag = [](int value, int bit) { return static_cast<uint32_t>(value) << bit; };
    const uint32_t flags = flag(m_flagUrg, 5) | flag(m_flagAck, 4) | flag(m_flagPsh, 3) |
                           flag(m_flagRst, 2) | flag(m_flagSyn, 1) | flag(m_flagFin, 0);

    m_bytes.RemoveAll();
    m_bytes.AddBigEndian16(SteppedPort(m_srcPort, m_srcIncrement, frame.frameIndex));
    m_bytes.AddBigEndian16(SteppedPort(m_dstPort, m_dstIncrement, frame.frameIndex));
    m_bytes.AddBigEndian32(ParseNumber(m_seqNumber, 0));
    m_bytes.AddBigEndian32(ParseNumber(m_ackNumber, 0));
    m_bytes.Add(static_cast<uint8_t>((static_cast<uint32_t>(m_headerLength) << 4) & 0xF0));
    m_bytes.Add(static_cast<uint8_t>(flags & 0x3F));
    m_bytes.AddBigEndian16(ParseNumber(m_window, 0));
    m_bytes.AddBigEndian16(0);
    m_bytes.AddBigEndian16(ParseNumber(m_urgentPointer, 0));

    const uint32_t checksum = m_autoChecksum == 1
                                  ? PseudoHeaderChecksum(frame, kProtocolTcp, m_bytes)
                                  : ParseNumber(m_checksum, 0);
    m_bytes.SetBigEndian16At(kChecksumOffset, checksum);
    return m_bytes;
}

void CHeaderTCP::Serialize(Archive& ar) {
    ar.Exchange(m_srcPort);
    ar.Exchange(m_srcIncrement);
    ar.Exchange(m_dstPort);
    ar.Exchange(m_dstIncrement);
    ar.Exchange(m_seqNumber);
    ar.Exchange(m_ackNumber);
    ar.Exchange(m_headerLength);
    ar.Exchange(m_flagUrg);
    ar.Exchange(m_flagAck);
    ar.Exchange(m_flagPsh);
    ar.Exchange(m_flagRst);
    ar.Exchange(m_flagSyn);
    ar.Exchange(m_flagFin);
    ar.Exchange(m_window);
    ar.Exchange(m_urgentPointer);
    ar.Exchange(m_checksum);
    ar.Exchange(m_autoChecksum);
}
