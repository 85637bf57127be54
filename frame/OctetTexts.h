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

// Octet texts are nearly always two hexadecimal digits: those are read
// directly, anything else as ParseNumber reads it.
inline uint8_t ParseOctet(const std::string& text) {
    if (text.size() == 2) {
        const unsigned high = kDigitValues[static_cast<uint8_t>(text[0])];
        const unsigned low = kDigitValues[static_cast<uint8_t>(text[1])];
        if (high < 16 && low < 16)
            return static_cast<uint8_t>(high << 4 | low);
    }
    return static_cast<uint8_t>(ParseNumber(text, 16));
}

template <size_t N>
void ParseOctets(const OctetTexts<N>& texts, uint8_t* octets) {
    for (size_t i = 0; i < N; ++i)
        octets[i] = ParseOctet(texts[i]);
}

template <size_t N>
void AddOctets(ByteArray& bytes, const OctetTexts<N>& texts) {
    for (const std::string& text : texts)
        bytes.Add(ParseOctet(text));
}

// The adapter fill writes two upper-case digits per octet.
inline void FillOctetTexts(OctetTexts<6>& texts, const uint8_t* hardwareAddress) {
    for (size_t i = 0; i < texts.size(); ++i) {
        char octet[3];
        std::snprintf(octet, sizeof octet, "%.2X", hardwareAddress[i]);
        texts[i] = octet;
    }
}
