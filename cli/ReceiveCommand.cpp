#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>

#include "CliCommands.h"
#include "CommandLine.h"
#include "JsonLines.h"
#include "ReceiveReport.h"
#include "Receiver.h"

namespace {

// How often the live counts are redrawn on a terminal, and the interface
// looked at.
constexpr std::chrono::milliseconds kRefresh{100};

timespec Timeout(std::chrono::nanoseconds time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((time - seconds).count())};
}

// Until Ctrl+C, the duration's end or the receiver's; the live counts on a
// terminal meanwhile.
void WaitForTheEnd(const CommandLine& line, const Receiver& receiver, const sigset_t& interrupt) {
    const bool terminal = !line.json && isatty(STDERR_FILENO) == 1;
    const auto start = std::chrono::steady_clock::now();
    const auto end = line.duration ? start + std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                 std::chrono::duration<double>(*line.duration))
                                   : std::chrono::steady_clock::time_point::max();
    while (!receiver.HasEnded()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= end)
            break;
        const timespec timeout = Timeout(std::min<std::chrono::nanoseconds>(kRefresh, end - now));
        if (sigtimedwait(&interrupt, nullptr, &timeout) == SIGINT)
            break;
        if (terminal) {
            const ReceiveCounts counts = receiver.GetCounts();
            std::fprintf(stderr, "\r%" PRId64 " received, %" PRId64 " lost\033[K", counts.received,
                         counts.lost);
        }
    }
    if (terminal)
        std::fputs("\r\033[K", stderr);
}

}  // namespace

int RunReceive(const CommandLine& line) {
    // Ctrl+C is waited for here; the receiving thread inherits the mask.
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);

    Receiver receiver;
    ReceiveOptions options;
    options.counting.run = line.run;
    if (!receiver.Start(line.device, options)) {
        const ReceiveReport failure = receiver.Stop();
        Say(line, failure.message);
        std::fprintf(stderr, "%s\n", Shown(failure.detail).c_str());
        return kExitFailure;
    }
    WaitForTheEnd(line, receiver, interrupt);
    const ReceiveReport report = receiver.Stop();
    if (line.json)
        PrintJsonLine(ReceiveReportObject(report, TransitFigure::Jitter));
    else
        std::fputs(ReceiveReportText(report, TransitFigure::Jitter).c_str(), stdout);
    if (report.outcome == ReceiveOutcome::InterfaceLost) {
        Say(line, report.message + " (" + Shown(line.device) + ")");
        return kExitFailure;
    }
    return kExitSuccess;
}
