#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

using Bytes = std::vector<uint8_t>;

// What the relay does to the frames it forwards, by their place in what it
// receives (the first frame is 1). One rule a frame, the first that applies
// in this order; 0 turns a rule off.
struct RelayRules {
    int64_t dropEvery = 97;
    int64_t duplicateEvery = 1009;  // forwarded twice, one right after the other
    int64_t swapEvery = 501;        // held until the next frame forwarded has gone
    int64_t delayEvery = 250;       // held for delay while the others go on
    std::chrono::milliseconds delay{5};
};

// Exactly what the relay did.
struct RelayTally {
    int64_t received = 0;
    int64_t forwarded = 0;  // copies sent, duplicates included
    int64_t dropped = 0;
    int64_t duplicated = 0;
    int64_t swapped = 0;
    int64_t delayed = 0;
    // Frames sent (first copies) after a frame received later had been
    // sent: what a receiver counts as out of order.
    int64_t reordered = 0;
};

// The relay's rules without the sockets: frames in, frames out, the clock
// given by the caller, so that tests can run it frame by frame.
class RelaySchedule {
public:
    using Clock = std::chrono::steady_clock;
    using Send = std::function<void(const Bytes&)>;

    RelaySchedule(const RelayRules& rules, Send send);

    void Accept(Bytes frame, Clock::time_point now);
    // Sends the delayed frames due by now.
    void Release(Clock::time_point now);
    // When the next delayed frame is due.
    std::optional<Clock::time_point> NextDue() const;
    // Sends every frame still held, in the order it would have gone.
    void Flush();

    const RelayTally& Tally() const { return m_tally; }

private:
    struct Held {
        Bytes frame;
        int64_t place = 0;
        Clock::time_point due;
    };

    void Emit(const Bytes& frame, int64_t place);
    // The swapped frame goes right after the frame that overtook it.
    void EmitSwapped();

    RelayRules m_rules;
    Send m_send;
    RelayTally m_tally;
    int64_t m_highestSent = 0;
    std::optional<Held> m_swapped;
    std::deque<Held> m_delayed;
};
