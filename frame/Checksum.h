#pragma once

#include <cstddef>
#include <cstdint>

class ByteArray;

// One's complement sum of RFC 1071 over consecutive pieces of a message.
// Every piece but the last must have an even length; an odd last piece is
// summed as if one zero byte followed it.
class ChecksumAccumulator {
public:
    void Add(const uint8_t* bytes, size_t count);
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
// addresses under IPv4, 16-byte under IPv6, none otherwise), the encoded
// header with its checksum field zero, and the payload.
uint16_t TransportChecksum(int networkLayer, const uint8_t* srcAddr, const uint8_t* dstAddr,
                           uint8_t protocol, const ByteArray& header, const ByteArray& payload);
