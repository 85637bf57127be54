#include "StopEvent.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>

StopEvent::StopEvent() : m_wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

StopEvent::~StopEvent() {
    if (m_wakeFd >= 0)
        close(m_wakeFd);
}

void StopEvent::Signal() {
    m_state.fetch_or(kStop);
}

void StopEvent::SignalNow() {
    m_state.fetch_or(kStop | kNow);
    if (m_wakeFd >= 0) {
        const int savedErrno = errno;
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(m_wakeFd, &one, sizeof one);
        errno = savedErrno;
    }
}

void StopEvent::Reset() {
    m_state.store(0);
    if (m_wakeFd >= 0) {
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t drained = read(m_wakeFd, &count, sizeof count);
    }
}

bool StopEvent::Pause(int ms) {
    if (ms <= 0)
        return false;
    return PauseUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(ms));
}

bool StopEvent::PauseUntil(std::chrono::steady_clock::time_point deadline) {
    using Clock = std::chrono::steady_clock;
    for (;;) {
        if ((m_state.load() & kNow) != 0)
            return true;
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return false;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        const timespec timeout{
            static_cast<time_t>(seconds.count()),
            static_cast<long>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count())};
        pollfd wake{m_wakeFd, POLLIN, 0};
        // Signals and spurious wake-ups just go round again.
        if (ppoll(&wake, m_wakeFd >= 0 ? 1 : 0, &timeout, nullptr) > 0)
            return true;
    }
}
