#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "PacketPort.h"
#include "RelaySchedule.h"

// Forwards the frames arriving on one interface out of another by
// RelayRules, on a thread of its own, inside a test's network namespace:
// between two veth pairs (va -> vb, relay, vc -> vd) it plays the network
// that drops, duplicates and reorders, as the test machines' kernels have
// no netem.
class Relay {
public:
    Relay(const std::string& from, const std::string& to, const RelayRules& rules);
    ~Relay();
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    bool IsOpen() const { return m_in.IsOpen() && m_out.IsOpen(); }
    std::string GetError() const { return m_in.GetError() + m_out.GetError(); }

    // Forwards what has arrived, sends what is held and stops; then Tally
    // says what it did.
    void Stop();
    const RelayTally& Tally() const { return m_schedule.Tally(); }
    // Frames the relay's own socket dropped: a test that finds any cannot
    // compare exactly.
    int64_t SocketDrops() const { return m_socketDrops; }

private:
    void Forward();
    void TakeArrived();

    PacketPort m_in;
    PacketPort m_out;
    RelaySchedule m_schedule;
    std::atomic<bool> m_stop{false};
    int64_t m_socketDrops = 0;
    std::thread m_thread;
};
