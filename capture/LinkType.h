#pragma once

#include <cstdint>
#include <string>

// The link type capture files give Ethernet frames (LINKTYPE_ETHERNET).
constexpr uint32_t kLinkTypeEthernet = 1;

// A capture file's link type as capture tools name it ("RAW", "LINUX_SLL"),
// or its number when it has no name.
std::string LinkTypeName(uint32_t linkType);
