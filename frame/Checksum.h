#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

class ByteArray;

// One's complement sum of RFC 1071 over consecutive pieces of a message.
// Every piece but the last must have an even length; an odd last piece is
// summed as if one zero byte followed it.
//
// Words are summed in the machine's own byte order and swapped at the end:
// the one's complement sum does not depend on byte order (RFC 1071). Inline,
// since every frame built sums several short pieces.
class ChecksumAccumulator {
public:
    void Add(const uint8_t* bytes, size_t count) {
        size_t i = 0;
        for (; i + 8 <= count; i += 8) {
            uint64_t words;
            std::memcpy(&words, bytes + i, sizeof words);
            m_sum += (words & 0xFFFFFFFF) + (words >> 32);
        }
        if (i + 4 <= count) {
            uint32_t words;
            std::memcpy(&words, bytes + i, sizeof words);
            m_sum += words;
            i += 4;
        }
        if (i + 2 <= count) {
            uint16_t word;
            std::memcpy(&word, bytes + i, sizeof word);
            m_sum += word;
            i += 2;
        }
        if (i < count) {
            // A last odd byte is the high-order half of a word whose low half is zero.
            m_sum += std::endian::native == std::endian::little
                         ? bytes[i]
                         : static_cast<uint32_t>(bytes[i]) << 8;
        }
    }
    uint16_t GetChecksum() const;  // the complement of the folded sum

private:
    uint64_t m_sum = 0;
};

// Checksum of headerLength bytes starting offset bytes into a buffer of
// length bytes. Impossible arguments give 0xFFFF; the two of them that
// mean missing data print a diagnostic line on standard output.
uint16_t InternetChecksum(const uint8_t* bytes, int length, int offset, int headerLength);

// InternetChecksum over a whole buffer, as every header record sums it.
uint16_t InternetChecksum(const ByteArray& bytes);

// UDP or TCP checksum over the pseudo-header of the network layer (4-byte
// addresses under IPv4, 16-byte under IPv6; no pseudo-header at all without
// addresses), the encoded header with its checksum field zero, and the
// payload. The IPv4 and IPv6 pseudo-headers order protocol and length
// differently but give the same sum.
uint16_t TransportChecksum(std::span<const uint8_t> srcAddr, std::span<const uint8_t> dstAddr,
                           uint8_t protocol, const ByteArray& header, const ByteArray& payload);
