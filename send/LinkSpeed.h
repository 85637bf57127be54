#pragma once

#include <optional>
#include <string>

// The speed the interface's link reports, in Mbit/s, as the kernel gives it
// to ethtool (and to /sys/class/net/IFACE/speed) for the network namespace
// of the calling thread; nothing when it reports none (a link that is down,
// a loopback, a tunnel).
std::optional<int> LinkSpeedMbit(const std::string& device);
