#include "CHeaderICMP.h"

#include "Archive.h"
#include "Checksum.h"
#include "FrameContext.h"
#include "NumberText.h"

namespace {
constexpr size_t kChecksumOffset = 2;
}

const ByteArray& CHeaderICMP::Build(const FrameContext& frame) {
    m_bytes.RemoveAll();
    m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_type, 0)));
    m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_code, 0)));
    m_bytes.AddBigEndian16(0);

    uint32_t checksum;
    if (m_autoChecksum == 1) {
        // No pseudo-header under either network layer; the payload is covered.
        const ByteArray& payload = frame.payload;
        ChecksumAccumulator sum;
        sum.Add(m_bytes.GetData(), m_bytes.GetSize());
        sum.Add(payload.GetData(), payload.GetSize());
        checksum = sum.GetChecksum();
    } else {
        checksum = ParseNumber(m_checksum, 0);
    }
    m_bytes.SetBigEndian16At(kChecksumOffset, checksum);
    return m_bytes;
}

void CHeaderICMP::Serialize(Archive& ar) {
    ar.Exchange(m_type);
    ar.Exchange(m_code);
    ar.Exchange(m_checksum);
    ar.Exchange(m_autoChecksum);
}
