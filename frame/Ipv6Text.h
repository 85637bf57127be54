#pragma once

#include <cstdint>
#include <string>

// An IPv6 address as text the IPv6 record reads back to the same 16 bytes:
// lower-case groups, the longest run of two or more zero groups as "::".
std::string Ipv6ToText(const uint8_t* address);
