#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ArrivalCounter.h"

class ReceiveRing;

struct ReceiveOptions {
    ArrivalCounter::Options counting;
    // The receive ring's size: 32 MiB holds about a quarter of a second of
    // the shortest frames at a million frames a second.
    size_t ringBytes = size_t{32} << 20;
    // The CPU the receiving thread keeps to, away from the sender's; any
    // when nothing.
    std::optional<int> cpu;

    // Counting one run, watched from its first frame on.
    static ReceiveOptions OfRun(uint64_t run) {
        ReceiveOptions options;
        options.counting.run = run;
        options.counting.firstSequence = 0;
        return options;
    }
};

enum class ReceiveOutcome {
    Completed,      // stopped when asked
    NotOpened,      // nothing was received
    InterfaceLost,  // the interface went away: the counts so far
};

// The counts while frames arrive, summed over the runs counted: cheap to
// read from another thread, for a status bar.
struct ReceiveCounts {
    int64_t received = 0;
    int64_t lost = 0;
    int64_t foreign = 0;
    int64_t socketDrops = 0;
};

struct ReceiveReport {
    ReceiveOutcome outcome = ReceiveOutcome::Completed;
    std::string message;  // the user's text when not Completed
    std::string detail;   // the system's reason beneath it
    std::vector<ArrivalFigures> runs;
    ArrivalCounter::Totals totals;
    // Frames the receiving socket itself dropped for want of room: a loss
    // of ours, so that the runs' lost frames are not all blamed on the
    // network.
    int64_t socketDrops = 0;
    size_t ringBytes = 0;
    std::optional<int> cpu;  // the receiving thread's, when it kept to one
    double elapsedSeconds = 0;
};

// Receives on one interface on a thread of its own through a receive ring
// (ReceiveRing.h) and counts what arrives (ArrivalCounter.h). Started before
// the first frame leaves, stopped after the last has had time to arrive.
class Receiver {
public:
    Receiver();
    ~Receiver();
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;

    // Opens device and starts counting: every frame that arrives after this
    // returns true is counted. False when it cannot be opened; Stop then
    // reports why.
    bool Start(const std::string& device, const ReceiveOptions& options = {});
    // True once receiving ended by itself (the interface went away).
    bool HasEnded() const;
    ReceiveCounts GetCounts() const;
    // Stops after counting the frames the ring holds and reports.
    // endSequence: one past the last sequence number sent, when known.
    ReceiveReport Stop(std::optional<uint64_t> endSequence = std::nullopt);

private:
    class Counting;
    void Receive();

    std::unique_ptr<ReceiveRing> m_ring;
    std::unique_ptr<Counting> m_counting;
    std::thread m_thread;
    ReceiveReport m_failure;
    std::chrono::steady_clock::time_point m_start;
    std::optional<int> m_cpu;
};

// With two CPUs or more for this process: keeps the calling thread, and the
// threads it starts from now on, off the last of them and returns that one,
// for a receiving thread; nothing otherwise.
std::optional<int> SetCpuAsideForReceiving();
