#pragma once

#include <cstdint>

#include "AddressText.h"

class ByteArray;
class MessageSink;

// What the records of one frame need to know of each other and of the layer
// choice, gathered once per frame by the definition that builds it.
struct FrameContext {
    int networkLayer;
    int transportLayer;
    int frameLength;  // GetFrameLength of this frame
    int frameIndex;
    int ethernetHeaderLength;
    const ByteArray& payload;
    // This frame's stepped IPv4 addresses, first octet most significant.
    uint32_t ipv4Source;
    uint32_t ipv4Destination;
    // The IPv6 record's address texts, parsed under Ipv6 only; an invalid
    // text leaves the bytes the parser wrote before the fault.
    Ipv6Address ipv6Source{};
    Ipv6Address ipv6Destination{};
    bool ipv6SourceValid = true;
    bool ipv6DestinationValid = true;
    MessageSink& sink;

    // Tells the sink about each invalid IPv6 address, source first. Every
    // record that uses the addresses reports them, as the user expects.
    void ReportInvalidIpv6Addresses() const;
};
