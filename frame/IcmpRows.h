#pragma once

#include <string>

class FieldVisitor;

// One neighbour-discovery option. The type chooses which fields it is
// written from: 1 and 2 the link-layer address, 3 the prefix information,
// 5 the MTU. Hexadecimal data, when given, is written instead, which makes
// any option of any type. The length counts 8 octets; "auto" pads the
// option to the next multiple.
struct NdOption {
    std::string type = "1";
    std::string length = "auto";
    std::string linkAddress = "00:00:00:00:00:00";
    std::string prefixLength = "64";
    int onLink = 1;
    int autonomous = 1;
    std::string validLifetime = "2592000";
    std::string preferredLifetime = "604800";
    std::string prefix = "2001:db8::";
    std::string mtu = "1500";
    std::string data{};

    void DescribeFields(FieldVisitor& fields);
};

// One multicast address record of an MLDv2 report: the sources are IPv6
// addresses separated by commas or blanks, the auxiliary data hexadecimal,
// padded to 32-bit words; both counts are written from them.
struct MldRecord {
    std::string type = "4";
    std::string multicastAddress = "::";
    std::string sources{};
    std::string auxData{};

    void DescribeFields(FieldVisitor& fields);
};
