#include "Checksum.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "ByteArray.h"
#include "WireFormat.h"

uint16_t ChecksumAccumulator::GetChecksum() const {
    const uint16_t checksum = wire::FoldedComplement(m_sum);
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<uint16_t>(checksum << 8 | checksum >> 8);
    return checksum;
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

uint16_t TransportChecksum(std::span<const uint8_t> srcAddr, std::span<const uint8_t> dstAddr,
                           uint8_t protocol, const ByteArray& header, const ByteArray& payload) {
    const auto upperLayerLength = static_cast<uint16_t>(header.GetSize() + payload.GetSize());
    ChecksumAccumulator sum;
    if (!srcAddr.empty()) {
        sum.Add(srcAddr.data(), srcAddr.size());
        sum.Add(dstAddr.data(), dstAddr.size());
        const uint8_t rest[] = {0, protocol, static_cast<uint8_t>(upperLayerLength >> 8),
                                static_cast<uint8_t>(upperLayerLength)};
        sum.Add(rest, sizeof rest);
    }
    sum.Add(header.GetData(), header.GetSize());
    sum.Add(payload.GetData(), payload.GetSize());
    return sum.GetChecksum();
}
