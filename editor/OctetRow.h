#pragma once

#include <array>
#include <cstddef>

#include "DataExchange.h"
#include "OctetTexts.h"

// A hardware address or LLC/SNAP field as a row of octet edits, one
// hexadecimal text of at most two characters each.
template <size_t N>
using OctetRow = std::array<int, N>;

template <size_t N>
void ExchangeOctets(DataExchange& dx, const OctetRow<N>& ids, OctetTexts<N>& texts) {
    for (size_t i = 0; i < N; ++i)
        dx.Text(ids[i], texts[i], 2);
}
