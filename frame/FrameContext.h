#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "AddressText.h"

class ByteArray;
class Layer;
class MessageSink;

// What the records of one frame need to know of each other and of the layer
// choice, gathered once per frame by the definition that builds it.
struct FrameContext {
    const Layer* network;    // nothing for a choice no layer has
    const Layer* transport;  // likewise
    int frameLength;         // GetFrameLength of this frame
    int frameIndex;
    int ethernetHeaderLength;  // where the network layer starts
    int trailerLength;         // bytes after the payload that no layer counts
    const ByteArray& payload;
    // The network layer's addresses of this frame as a transport checksum's
    // pseudo-header sums them: the first addressLength bytes of each, none
    // outside IP. Under IPv6 an invalid text leaves the bytes the parser
    // wrote before the fault.
    Ipv6Address sourceAddress{};
    Ipv6Address destinationAddress{};
    size_t addressLength = 0;
    bool ipv6SourceValid = true;
    bool ipv6DestinationValid = true;
    // The byte the network header writes for what it carries (IPv4 protocol,
    // IPv6 next header); none outside IP.
    std::optional<uint8_t> protocol = std::nullopt;
    MessageSink& sink;

    // The bytes up to the trailer: what the lengths of the layers count.
    int ContentLength() const { return frameLength - trailerLength; }
    // Tells the sink about each invalid IPv6 address, source first. Every
    // record that uses the addresses reports them, as the user expects.
    void ReportInvalidIpv6Addresses() const {
        if (!ipv6SourceValid || !ipv6DestinationValid)
            ReportEach();
    }
    // The number of the layer that follows, or the typed one when that
    // layer has none: what an automatic EtherType field holds.
    static uint32_t AutomaticNumber(const Layer* next, const std::string& typed);
    // What a network header's protocol field writes: automatic, the number
    // of the transport layer over this network, else the typed one.
    uint8_t CarriedProtocol(int automatic, const std::string& typed) const;

private:
    void ReportEach() const;
};
