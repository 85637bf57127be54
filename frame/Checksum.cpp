#include "Checksum.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "ByteArray.h"
#include "Layers.h"

uint16_t ChecksumAccumulator::GetChecksum() const {
    uint64_t sum = (m_sum & 0xFFFFFFFF) + (m_sum >> 32);
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    auto folded = static_cast<uint16_t>(sum);
    if constexpr (std::endian::native == std::endian::little) {
        folded = static_cast<uint16_t>(folded << 8 | folded >> 8);
    }
    return static_cast<uint16_t>(~folded);
}

uint16_t InternetChecksum(const uint8_t* bytes, int length, int offset, int headerLength) {
    if (bytes == nullptr)
        return 0xFFFF;
    if (length <= 0) {
        std::fputs("checksum: out of data -- rf\n", stdout);
        return 0xFFFF;
    }
    if (offset < 0)
        return 0xFFFF;
    if (offset > length) {
        std::fputs("checksum: out of data -- rf\n", stdout);
        return 0xFFFF;
    }

    const int available = length - offset;
    int count = headerLength > 0 ? headerLength : 0;
    if (count > available) {
        count = available;
        std::fputs("checksum: out of data -- hlen\n", stdout);
    }

    ChecksumAccumulator sum;
    sum.Add(bytes + offset, static_cast<size_t>(count));
    return sum.GetChecksum();
}

uint16_t InternetChecksum(const ByteArray& bytes) {
    const auto length = static_cast<int>(bytes.GetSize());
    return InternetChecksum(bytes.GetData(), length, 0, length);
}

uint16_t TransportChecksum(int networkLayer, const uint8_t* srcAddr, const uint8_t* dstAddr,
                           uint8_t protocol, const ByteArray& header, const ByteArray& payload) {
    const auto upperLayerLength = static_cast<uint16_t>(header.GetSize() + payload.GetSize());
    const auto lengthHigh = static_cast<uint8_t>(upperLayerLength >> 8);
    const auto lengthLow = static_cast<uint8_t>(upperLayerLength);

    ChecksumAccumulator sum;
    if (networkLayer == Ipv4) {
        sum.Add(srcAddr, 4);
        sum.Add(dstAddr, 4);
        const uint8_t rest[] = {0, protocol, lengthHigh, lengthLow};
        sum.Add(rest, sizeof rest);
    } else if (networkLayer == Ipv6) {
        sum.Add(srcAddr, 16);
        sum.Add(dstAddr, 16);
        // The 32-bit length and the next header of the 40-byte pseudo-header.
        const uint8_t rest[] = {0, 0, lengthHigh, lengthLow, 0, 0, 0, protocol};
        sum.Add(rest, sizeof rest);
    }
    sum.Add(header.GetData(), header.GetSize());
    sum.Add(payload.GetData(), payload.GetSize());
    return sum.GetChecksum();
}
