#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "AddressText.h"

class FieldVisitor;

// One IPv6 extension header as a row. Which cells count follows the type:
// every header has its next header ("auto": the next row's type, or what
// the last one carries) and, but for a fragment header, its length in
// 8-octet units beyond the first ("auto": what it holds, padded);
// hop-by-hop and destination options hold their options in data, padded
// with Pad1/PadN; a routing header its routing type, segments left ("auto")
// and either addresses (type 0; segment routing, type 4: the segment list,
// data holding its TLVs) or data after segments left; a fragment header
// its offset, M flag and identification (its length cell is the reserved
// octet); any other type its data.
struct Ipv6Extension {
    std::string type = "hop-by-hop";
    std::string nextHeader = "auto";
    std::string length = "auto";
    std::string routingType = "0";
    std::string segmentsLeft = "auto";
    std::string addresses;  // separated by spaces
    std::string fragmentOffset = "0";
    std::string moreFragments = "0";
    std::string identification = "0";
    std::string data;

    void DescribeFields(FieldVisitor& fields);
};

struct EncodedIpv6Extensions {
    std::vector<uint8_t> bytes;  // the chain; empty when refused
    uint8_t firstType = 0;       // what the IPv6 header's next header names
    // The upper layer's pseudo-header destination when a routing header
    // has segments left: the last address of the route (RFC 8200 8.1),
    // for segment routing the segment list's first entry (RFC 8754).
    std::optional<Ipv6Address> finalDestination;
    std::string fault;  // the message that refuses the chain, naming the row
};
// carried: what the last header's automatic next header names.
EncodedIpv6Extensions EncodeIpv6Extensions(const std::vector<Ipv6Extension>& extensions,
                                           uint8_t carried);

struct ImportedIpv6Extensions {
    std::vector<Ipv6Extension> rows;
    size_t length = 0;    // octets of the chain
    uint8_t carried = 0;  // the next header of the last one
};
// The rows that build the chain at the head of bytes, first the header
// first names, or nothing when a header does not fit or does not read.
std::optional<ImportedIpv6Extensions> ImportIpv6Extensions(std::span<const uint8_t> bytes,
                                                           uint8_t first);

// " HBH FRAG": the chain as the summary names it.
std::string Ipv6ExtensionsSummary(const std::vector<Ipv6Extension>& extensions);
