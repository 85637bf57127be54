#include "CHeaderIGMP.h"

#include "Archive.h"
#include "Checksum.h"
#include "NumberText.h"

namespace {
constexpr size_t kChecksumOffset = 2;
}

const ByteArray& CHeaderIGMP::Build(const FrameContext& /*frame*/) {
    m_bytes.RemoveAll();
    if (m_igmpVersion == 0) {
        m_bytes.Add(static_cast<uint8_t>(((ParseNumber(m_v1Version, 0) & 0x0F) << 4) |
                                         (ParseNumber(m_v1Type, 0) & 0x0F)));
        m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_v1Unused, 0)));
    } else {
        m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_v2Type, 0)));
        m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_v2MaxRespTime, 0)));
    }
    m_bytes.AddBigEndian16(0);
    m_bytes.AddBigEndian32(m_groupAddr);

    const uint32_t checksum =
        m_autoChecksum == 1 ? InternetChecksum(m_bytes) : ParseNumber(m_checksum, 0);
    m_bytes.SetBigEndian16At(kChecksumOffset, checksum);
    return m_bytes;
}

void CHeaderIGMP::Serialize(Archive& ar) {
    ar.Exchange(m_igmpVersion);
    ar.Exchange(m_v1Version);
    ar.Exchange(m_v1Type);
    ar.Exchange(m_v1Unused);
    ar.Exchange(m_v2Type);
    ar.Exchange(m_v2MaxRespTime);
    ar.Exchange(m_checksum);
    ar.Exchange(m_autoChecksum);
    ar.Exchange(m_groupAddr);
}
