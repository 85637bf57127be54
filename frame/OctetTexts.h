#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ByteArray.h"
#include "NumberText.h"

// A hardware address or LLC/SNAP field typed as one hexadecimal text per octet.
template <size_t N>
using OctetTexts = std::array<std::string, N>;

template <size_t N>
void ParseOctets(const OctetTexts<N>& texts, uint8_t* octets) {
    for (size_t i = 0; i < N; ++i)
        octets[i] = static_cast<uint8_t>(ParseNumber(texts[i], 16));
}

template <size_t N>
void AddOctets(ByteArray& bytes, const OctetTexts<N>& texts) {
    for (const std::string& text : texts)
        bytes.Add(static_cast<uint8_t>(ParseNumber(text, 16)));
}

// The adapter fill writes two upper-case digits per octet.
inline void FillOctetTexts(OctetTexts<6>& texts, const uint8_t* hardwareAddress) {
    for (size_t i = 0; i < texts.size(); ++i) {
        char octet[3];
        std::snprintf(octet, sizeof octet, "%.2X", hardwareAddress[i]);
        texts[i] = octet;
    }
}
