#pragma once

#include <array>
#include <cstdint>
#include <optional>

struct ifaddrs;

using HardwareAddress = std::array<uint8_t, 6>;

// The hardware address of the first Ethernet adapter, by interface index:
// the AF_PACKET entries of the list, loopback and all-zero addresses skipped.
std::optional<HardwareAddress> FirstAdapterAddress(const ifaddrs* list);
// The same over the system's own list (getifaddrs); nothing on failure.
std::optional<HardwareAddress> FirstAdapterAddress();
