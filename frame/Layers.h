#pragma once

#include <cstdint>
#include <string_view>

#include "NumberText.h"

// Values of the layer choice as stored in a frame definition. The members
// that hold them stay plain ints: a file may carry values outside the range.
enum NetworkLayer : int { Ipv4 = 0, Ipv6 = 1, Arp = 2, Other = 3 };
enum TransportLayer : int { Udp = 0, Tcp = 1, Icmp = 2, Igmp = 3, Raw = 4 };
// Protocol number (IPv4) or next header (IPv6) that follows the transport
// layer; Raw and unknown layers keep the typed number.
inline uint32_t AutomaticProtocol(int transportLayer, std::string_view typedProtocol) {
    switch (transportLayer) {
        case Udp:
            return 17;
        case Tcp:
            return 6;
        case Icmp:
            return 1;
        case Igmp:
            return 2;
        default:
            return ParseNumber(typedProtocol, 0);
    }
}

enum MacFormat : int { Dix = 0, Ieee8023 = 1 };

// Largest header sizes of each layer: Ethernet with LLC/SNAP and tag, IPv6, TCP.
inline constexpr int kLargestHeadersLength = 26 + 40 + 20;
// No frame is longer: libpcap's largest snapshot, and far beyond any link.
inline constexpr int kLargestFrameLength = 262144;
// The longest payload any layer choice can carry within that.
inline constexpr int kLargestPayloadLength = kLargestFrameLength - kLargestHeadersLength;
