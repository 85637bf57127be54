#include "StepPlan.h"

#include <algorithm>

#include "WireFormat.h"

uint32_t StepPlan::AddField(size_t offset, bool wide, int increment) {
    const uint8_t* at = m_frame.data() + offset;
    m_fields.push_back({.offset = offset,
                        .base = wide ? wire::LoadBigEndian32(at) : wire::LoadBigEndian16(at),
                        .increment = static_cast<uint32_t>(increment),
                        .wide = wide});
    return 1u << (m_fields.size() - 1);
}

bool StepPlan::Steps(uint32_t mask) const {
    for (size_t f = 0; f < m_fields.size(); ++f) {
        if ((mask >> f & 1) != 0 && m_fields[f].increment != 0)
            return true;
    }
    return false;
}

// The plain integer sum of the words: folded as the checksum routine folds,
// it gives the same value, +0 and -0 alike. An odd last byte is the high
// half of a word.
uint64_t StepPlan::SumWithHoles(size_t from, size_t to, std::initializer_list<Hole> holes) const {
    std::vector<uint8_t> area(m_frame.begin() + static_cast<std::ptrdiff_t>(from),
                              m_frame.begin() + static_cast<std::ptrdiff_t>(to));
    for (const Hole& hole : holes)
        std::fill_n(area.begin() + static_cast<std::ptrdiff_t>(hole.offset), hole.width, 0);
    uint64_t sum = 0;
    size_t i = 0;
    for (; i + 1 < area.size(); i += 2)
        sum += wire::LoadBigEndian16(&area[i]);
    if (i < area.size())
        sum += static_cast<uint64_t>(area[i]) << 8;
    return sum;
}
