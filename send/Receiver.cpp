#include "Receiver.h"

#include <pthread.h>
#include <sched.h>

#include <atomic>

#include "ReceiveMessages.h"
#include "ReceiveRing.h"

namespace {

// How long the thread waits for a block before it looks at the stop flag.
constexpr int kWaitMs = 50;

}  // namespace

// What the receiving thread owns, and the live counts it hands to others.
class Receiver::Counting final : public ReceiveRing::FrameVisitor {
public:
    explicit Counting(const ArrivalCounter::Options& options) : m_counter(options) {}

    void OnFrame(std::span<const uint8_t> frame, int64_t receivedNs) override {
        m_counter.Count(frame, receivedNs);
    }

    void AddDrops(int64_t drops) { m_socketDrops += drops; }

    // Once per block or wait, not per frame.
    void Publish() {
        const ReceiveCounts counts{m_counter.Received(), m_counter.Lost(),
                                   m_counter.GetTotals().foreign, m_socketDrops};
        const std::lock_guard lock(m_mutex);
        m_counts = counts;
    }

    ReceiveCounts GetCounts() const {
        const std::lock_guard lock(m_mutex);
        return m_counts;
    }

    const ArrivalCounter& Counter() const { return m_counter; }
    int64_t SocketDrops() const { return m_socketDrops; }

    std::atomic<bool> stop{false};
    std::atomic<bool> interfaceLost{false};

private:
    ArrivalCounter m_counter;
    int64_t m_socketDrops = 0;
    mutable std::mutex m_mutex;
    ReceiveCounts m_counts;
};

Receiver::Receiver() = default;

Receiver::~Receiver() {
    if (m_thread.joinable())
        Stop();
}

bool Receiver::Start(const std::string& device, const ReceiveOptions& options) {
    m_failure = {};
    std::string why;
    m_ring = ReceiveRing::Open(device, options.ringBytes, why);
    if (!m_ring) {
        m_failure.outcome = ReceiveOutcome::NotOpened;
        m_failure.message = ReceiveOpenFailureMessage();
        m_failure.detail = device + ": " + why;
        return false;
    }
    m_counting = std::make_unique<Counting>(options.counting);
    m_start = std::chrono::steady_clock::now();
    m_cpu = options.cpu;
    m_thread = std::thread(&Receiver::Receive, this);
    if (m_cpu) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(*m_cpu, &set);
        if (pthread_setaffinity_np(m_thread.native_handle(), sizeof set, &set) != 0)
            m_cpu.reset();
    }
    return true;
}

void Receiver::Receive() {
    Counting& counting = *m_counting;
    while (!counting.stop.load(std::memory_order_relaxed)) {
        const ReceiveRing::Wait wait = m_ring->Next(kWaitMs, counting);
        counting.AddDrops(m_ring->TakeDrops());
        counting.Publish();
        if (wait == ReceiveRing::Wait::InterfaceGone) {
            counting.interfaceLost = true;
            return;
        }
    }
    // Frames that came before the stop may sit in a block the kernel has
    // not handed over yet: it does within its block timeout.
    const auto drained = std::chrono::steady_clock::now() +
                         3 * std::chrono::milliseconds(ReceiveRing::kBlockTimeoutMs);
    for (auto now = std::chrono::steady_clock::now(); now < drained;
         now = std::chrono::steady_clock::now()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(drained - now);
        m_ring->Next(static_cast<int>(left.count()), counting);
    }
    counting.AddDrops(m_ring->TakeDrops());
    counting.Publish();
}

bool Receiver::HasEnded() const {
    return m_counting && m_counting->interfaceLost.load();
}

ReceiveCounts Receiver::GetCounts() const {
    return m_counting ? m_counting->GetCounts() : ReceiveCounts{};
}

ReceiveReport Receiver::Stop(std::optional<uint64_t> endSequence) {
    if (!m_counting)
        return m_failure;
    m_counting->stop = true;
    if (m_thread.joinable())
        m_thread.join();
    ReceiveReport report;
    const ArrivalCounter& counter = m_counting->Counter();
    report.runs = counter.Figures(endSequence);
    report.totals = counter.GetTotals();
    report.socketDrops = m_counting->SocketDrops();
    report.ringBytes = m_ring->RingBytes();
    report.cpu = m_cpu;
    report.elapsedSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    if (m_counting->interfaceLost) {
        report.outcome = ReceiveOutcome::InterfaceLost;
        report.message = ReceiveInterfaceLostMessage();
    }
    m_ring.reset();
    m_counting.reset();
    return report;
}

std::optional<int> SetCpuAsideForReceiving() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2)
        return std::nullopt;
    int last = CPU_SETSIZE - 1;
    while (!CPU_ISSET(last, &allowed))
        --last;
    CPU_CLR(last, &allowed);
    if (pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed) != 0)
        return std::nullopt;
    return last;
}
