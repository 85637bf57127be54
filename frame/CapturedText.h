#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "OctetTexts.h"

// How a record types in the values it reads back from a captured frame.

inline std::string DecimalText(uint32_t value) {
    return std::to_string(value);
}

inline std::string HexText(uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

template <size_t N>
void SetOctetTexts(OctetTexts<N>& texts, const uint8_t* octets) {
    for (size_t i = 0; i < N; ++i) {
        char text[3];
        std::snprintf(text, sizeof text, "%02x", octets[i]);
        texts[i] = text;
    }
}
