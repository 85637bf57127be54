#pragma once

#include <cstdint>
#include <span>

// The messages the ICMP page lists, with their codes: ICMPv6's under IPv6,
// ICMP's under IPv4. Names are catalogue texts of the context "IcmpMessages".
struct IcmpCodeName {
    uint8_t code;
    const char* name;
};

struct IcmpMessageName {
    uint8_t type;
    const char* name;
    std::span<const IcmpCodeName> codes;  // none: code 0 alone
};

std::span<const IcmpMessageName> IcmpMessageNames(bool icmpv6);
