#pragma once

#include <cstdint>
#include <string>

#include "OctetTexts.h"

// Pieces of the one-line summaries the layers give of themselves.

inline std::string Ipv4Text(uint32_t address) {
    return std::to_string(address >> 24) + '.' + std::to_string(address >> 16 & 0xFF) + '.' +
           std::to_string(address >> 8 & 0xFF) + '.' + std::to_string(address & 0xFF);
}

template <size_t N>
std::string HardwareAddressText(const OctetTexts<N>& octets) {
    std::string text;
    for (const std::string& octet : octets)
        text += (text.empty() ? "" : ":") + octet;
    return text;
}

inline std::string Flow(const std::string& source, const std::string& destination) {
    return source + " > " + destination;
}
