#pragma once

#include <cstdint>
#include <span>

// The parts an ICMPv6 message carries after its type, code and checksum,
// each written and read in one place (IcmpMessageBody.cpp) and enabled on
// the page by the same table.
enum class IcmpPart : uint8_t {
    Unused,              // 4 zero octets (destination unreachable, time exceeded)
    Mtu,                 // packet too big: 32 bits
    Pointer,             // parameter problem: 32 bits
    MldAddress,          // MLDv1: maximum response delay, reserved, multicast address
    RouterAdvertFields,  // cur hop limit, M/O and other flags, lifetime, reachable, retransmit
    AdvertFlags,         // neighbour advertisement: R, S, O and 29 reserved bits
    Reserved,            // 4 zero octets
    Target,
    Destination,  // redirect's destination
    Options,      // neighbour-discovery options, to the message's end
    MldRecords,   // MLDv2 report: reserved, number of records, the records
};

// The layout of one ICMPv6 message that has one: its type, the short name
// the frame list gives it and its parts in wire order.
struct IcmpMessageLayout {
    uint8_t type;
    const char* name;
    std::span<const IcmpPart> parts;

    bool Has(IcmpPart part) const;
};

// The layout of the ICMPv6 type; nothing for a type whose message is all
// payload (echo) or unknown.
const IcmpMessageLayout* FindIcmpv6Layout(uint32_t type);
