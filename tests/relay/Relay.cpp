#include "Relay.h"

#include <poll.h>

#include <algorithm>

namespace {

constexpr int kIdleWaitMs = 20;

}  // namespace

Relay::Relay(const std::string& from, const std::string& to, const RelayRules& rules)
    : m_in(from, PacketPort::Direction::SendAndReceive),
      m_out(to, PacketPort::Direction::SendOnly),
      m_schedule(rules, [this](const Bytes& frame) { m_out.Send(frame); }) {
    if (IsOpen())
        m_thread = std::thread(&Relay::Forward, this);
}

Relay::~Relay() {
    Stop();
}

void Relay::TakeArrived() {
    while (std::optional<Bytes> frame = m_in.Take())
        m_schedule.Accept(std::move(*frame), RelaySchedule::Clock::now());
}

void Relay::Forward() {
    while (!m_stop.load()) {
        int waitMs = kIdleWaitMs;
        if (const auto due = m_schedule.NextDue()) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(*due - RelaySchedule::Clock::now());
            waitMs = std::clamp(static_cast<int>(left.count()), 0, kIdleWaitMs);
        }
        pollfd ready{m_in.GetDescriptor(), POLLIN, 0};
        poll(&ready, 1, waitMs);
        TakeArrived();
        m_schedule.Release(RelaySchedule::Clock::now());
    }
    TakeArrived();
    m_schedule.Flush();
    m_socketDrops += m_in.TakeDrops();
}

void Relay::Stop() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}
