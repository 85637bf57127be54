#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "DefinitionExtensions.h"
#include "TransmitRate.h"

class FieldVisitor;

// How a send run is paced when not by the definition's interval: a rate,
// and how many frames leave back to back in each period of it. Kept in the
// extension entry 'RATE'.
struct RateSetting {
    static constexpr uint32_t kExtensionTag = MakeExtensionTag('R', 'A', 'T', 'E');

    std::string m_rate;  // a TransmitRate's text; empty: paced by the interval
    int m_burst = 1;     // frames back to back per period, at the same average rate
    // A bit rate counts preamble and SFD, FCS and the inter-frame gap too.
    int m_wireOverhead = 0;

    void DescribeFields(FieldVisitor& fields);

    bool IsPaced() const { return !m_rate.empty(); }
    // The rate, when the text reads as one.
    std::optional<TransmitRate> GetRate() const { return TransmitRate::FromText(m_rate); }
    // Why these fields cannot pace a run ("rate: expected ..."), or nothing.
    std::optional<std::string> Check() const;
};
