#include "RelaySchedule.h"

namespace {

bool Applies(int64_t every, int64_t place) {
    return every > 0 && place % every == 0;
}

}  // namespace

RelaySchedule::RelaySchedule(const RelayRules& rules, Send send)
    : m_rules(rules), m_send(std::move(send)) {}

void RelaySchedule::Emit(const Bytes& frame, int64_t place) {
    if (place < m_highestSent)
        ++m_tally.reordered;
    m_highestSent = std::max(m_highestSent, place);
    m_send(frame);
    ++m_tally.forwarded;
}

void RelaySchedule::EmitSwapped() {
    if (!m_swapped)
        return;
    const Held swapped = std::move(*m_swapped);
    m_swapped.reset();
    Emit(swapped.frame, swapped.place);
}

void RelaySchedule::Accept(Bytes frame, Clock::time_point now) {
    const int64_t place = ++m_tally.received;
    if (Applies(m_rules.dropEvery, place)) {
        ++m_tally.dropped;
    } else if (Applies(m_rules.duplicateEvery, place)) {
        ++m_tally.duplicated;
        Emit(frame, place);
        m_send(frame);  // the second copy: not out of order
        ++m_tally.forwarded;
        EmitSwapped();
    } else if (Applies(m_rules.swapEvery, place) && !m_swapped) {
        ++m_tally.swapped;
        m_swapped = Held{std::move(frame), place, now};
    } else if (Applies(m_rules.delayEvery, place)) {
        ++m_tally.delayed;
        m_delayed.push_back({std::move(frame), place, now + m_rules.delay});
    } else {
        Emit(frame, place);
        EmitSwapped();
    }
    Release(now);
}

void RelaySchedule::Release(Clock::time_point now) {
    while (!m_delayed.empty() && m_delayed.front().due <= now) {
        const Held delayed = std::move(m_delayed.front());
        m_delayed.pop_front();
        Emit(delayed.frame, delayed.place);
        EmitSwapped();
    }
}

std::optional<RelaySchedule::Clock::time_point> RelaySchedule::NextDue() const {
    if (m_delayed.empty())
        return std::nullopt;
    return m_delayed.front().due;
}

void RelaySchedule::Flush() {
    while (!m_delayed.empty())
        Release(m_delayed.front().due);
    EmitSwapped();
}
