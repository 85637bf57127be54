#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Frames the tests send carry documentation and benchmarking addresses only
// (192.0.2.0/24, 198.51.100.0/24, 203.0.113.0/24, 198.18.0.0/15,
// 2001:db8::/32), never live ones. The IPv4, IPv6 or ARP addresses of frame
// (DIX or 802.3 with SNAP, tagged or not) that lie outside, each as
// "source 198.20.0.0"; empty when all lie inside or the frame carries none.
std::vector<std::string> LiveAddressesIn(const std::vector<uint8_t>& frame);
