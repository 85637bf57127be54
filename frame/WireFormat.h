#pragma once

#include <cstddef>
#include <cstdint>

// Facts of the wire that more than one part of the program reads or
// writes: numbers that name what follows, header lengths, checksum offsets,
// byte order and the ones' complement fold of the Internet checksum.
namespace wire {

// EtherTypes.
inline constexpr uint32_t kEtherTypeIpv4 = 0x0800;
inline constexpr uint32_t kEtherTypeArp = 0x0806;
inline constexpr uint32_t kEtherTypeIpv6 = 0x86DD;
inline constexpr uint32_t kTagProtocol = 0x8100;         // 802.1Q
inline constexpr uint32_t kServiceTagProtocol = 0x88a8;  // 802.1ad
// The tag protocols of stacked tags: 802.1Q, 802.1ad and two in use before 802.1ad.
inline constexpr uint32_t kStackedTagProtocols[] = {kTagProtocol, kServiceTagProtocol, 0x9100,
                                                    0x9200};
inline constexpr uint32_t kEtherTypeMpls = 0x8847;
inline constexpr uint32_t kEtherTypeMplsMulticast = 0x8848;
// A type/length field up to this value is an 802.3 length, above it an EtherType.
inline constexpr uint32_t kLargest8023Length = 1500;

// IP protocol numbers (IPv4 protocol, IPv6 next header).
inline constexpr uint32_t kProtocolIcmp = 1;
inline constexpr uint32_t kProtocolIgmp = 2;
inline constexpr uint32_t kProtocolTcp = 6;
inline constexpr uint32_t kProtocolUdp = 17;
inline constexpr uint32_t kProtocolIcmpv6 = 58;

// Header lengths.
inline constexpr size_t kEthernetHeaderLength = 14;
inline constexpr size_t kVlanTagLength = 4;
inline constexpr size_t kMplsLabelLength = 4;
// Shortest Ethernet frame without its FCS: shorter ones are padded.
inline constexpr size_t kShortestFrameLength = 60;
inline constexpr size_t kLlcSnapLength = 8;
inline constexpr size_t kIpv4HeaderLength = 20;  // without options
inline constexpr size_t kIpv4LargestOptionsLength = 40;
inline constexpr size_t kIpv6HeaderLength = 40;
inline constexpr size_t kArpLength = 28;  // Ethernet and IPv4 addresses
inline constexpr size_t kUdpHeaderLength = 8;
inline constexpr size_t kTcpHeaderLength = 20;  // without options
inline constexpr size_t kIcmpHeaderLength = 4;
inline constexpr size_t kIgmpLength = 8;

// Offsets within a header.
inline constexpr size_t kIpv4ChecksumOffset = 10;
inline constexpr size_t kIpv4SourceOffset = 12;
inline constexpr size_t kIpv4DestinationOffset = 16;
inline constexpr size_t kIpv6AddressesOffset = 8;  // source, then destination
inline constexpr size_t kIpv6AddressLength = 16;
inline constexpr size_t kUdpChecksumOffset = 6;
inline constexpr size_t kTcpChecksumOffset = 16;
inline constexpr size_t kIcmpChecksumOffset = 2;
inline constexpr size_t kIgmpChecksumOffset = 2;

// Echo messages: their identifier and sequence number follow the ICMP header.
inline constexpr uint32_t kIcmpEchoReply = 0;
inline constexpr uint32_t kIcmpEchoRequest = 8;
inline constexpr uint32_t kIcmpv6EchoRequest = 128;
inline constexpr uint32_t kIcmpv6EchoReply = 129;

inline uint32_t LoadBigEndian16(const uint8_t* p) {
    return static_cast<uint32_t>(p[0] << 8 | p[1]);
}
inline uint32_t LoadBigEndian32(const uint8_t* p) {
    return LoadBigEndian16(p) << 16 | LoadBigEndian16(p + 2);
}
inline void StoreBigEndian16(uint8_t* p, uint32_t value) {
    p[0] = static_cast<uint8_t>(value >> 8);
    p[1] = static_cast<uint8_t>(value);
}
inline void StoreBigEndian32(uint8_t* p, uint32_t value) {
    StoreBigEndian16(p, value >> 16);
    StoreBigEndian16(p + 2, value);
}

// The ones' complement of a sum of 16-bit words folded to 16 bits
// (RFC 1071): the checksum those words give.
inline uint16_t FoldedComplement(uint64_t sum) {
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

}  // namespace wire
