#include <pthread.h>
#include <unistd.h>

#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>

#include "CliCommands.h"
#include "CommandLine.h"
#include "FrameDefinition.h"
#include "MessageSink.h"
#include "SendWorker.h"

namespace {

// How often the progress line is redrawn on a terminal, and written as a new
// line elsewhere.
constexpr long kTerminalRefreshMs = 100;
constexpr long kLogRefreshMs = 1000;
// Tells the waiting main thread that the run has ended.
constexpr int kFinishedSignal = SIGUSR1;

// Frame-model messages; on a terminal they first clear the progress line.
class CliMessageSink final : public MessageSink {
public:
    explicit CliMessageSink(bool terminal) : m_terminal(terminal) {}
    void ShowMessage(const std::string& text) override {
        std::fprintf(stderr, "%s%s\n", m_terminal ? "\r\033[K" : "", text.c_str());
    }

private:
    bool m_terminal;
};

class ProgressPrinter {
public:
    explicit ProgressPrinter(bool terminal) : m_terminal(terminal) {}

    long GetRefreshMs() const { return m_terminal ? kTerminalRefreshMs : kLogRefreshMs; }

    void Show(const std::optional<std::string>& text) {
        if (!text || *text == m_shown)
            return;
        m_shown = *text;
        if (m_terminal) {
            std::fprintf(stderr, "\r%s\033[K", m_shown.c_str());
        } else {
            std::fprintf(stderr, "%s\n", m_shown.c_str());
        }
    }

    // The final text always gets a line of its own, last.
    void ShowFinal(const std::string& text) {
        if (m_terminal)
            std::fputs("\r\033[K", stderr);
        std::fprintf(stderr, "%s\n", text.c_str());
    }

    void EndLine() {
        if (m_terminal && !m_shown.empty())
            std::fputs("\r\033[K", stderr);
    }

private:
    bool m_terminal;
    std::string m_shown;
};

timespec Milliseconds(long ms) {
    return {ms / 1000, (ms % 1000) * 1000000};
}

}  // namespace

int RunSend(int argc, char** argv) {
    CommandLine line;
    if (!ParseCommandLine("send", argc, argv, "cti", line))
        return kExitUsage;
    if (line.device == nullptr) {
        std::fputs(
            "quorvelin-cli send: name the interface to send on with -i "
            "('quorvelin-cli interfaces' lists them)\n",
            stderr);
        return kExitUsage;
    }
    FrameDefinition def;
    if (!LoadDefinition("send", line, def))
        return kExitFailure;

    // Ctrl+C is taken by this thread alone, with sigtimedwait: the worker
    // inherits the blocked mask.
    sigset_t waited;
    sigemptyset(&waited);
    sigaddset(&waited, SIGINT);
    sigaddset(&waited, kFinishedSignal);
    pthread_sigmask(SIG_BLOCK, &waited, nullptr);

    const bool terminal = isatty(STDERR_FILENO) == 1;
    CliMessageSink sink(terminal);
    ProgressPrinter printer(terminal);
    SendWorker worker;
    const pthread_t mainThread = pthread_self();
    worker.Start(def, line.device, sink,
                 [mainThread](const SendResult&) { pthread_kill(mainThread, kFinishedSignal); });

    int interrupts = 0;
    while (worker.IsSending()) {
        const timespec timeout = Milliseconds(printer.GetRefreshMs());
        const int signal = sigtimedwait(&waited, nullptr, &timeout);
        if (signal == SIGINT) {
            if (++interrupts == 1) {
                worker.Stop();  // as 停止: before the next frame
            } else {
                worker.StopNow();
                // A third Ctrl+C ends the process the ordinary way.
                sigset_t interrupt;
                sigemptyset(&interrupt);
                sigaddset(&interrupt, SIGINT);
                pthread_sigmask(SIG_UNBLOCK, &interrupt, nullptr);
            }
        }
        if (worker.IsSending())
            printer.Show(worker.GetProgress().GetText());
    }
    const SendResult result = *worker.Wait();

    if (result.Failed()) {
        printer.EndLine();
        std::fprintf(stderr, "quorvelin-cli send: %s\n", result.message.c_str());
        if (!result.detail.empty()) {
            std::fprintf(stderr, "%s\n", result.detail.c_str());
            if (result.detail.find("not permitted") != std::string::npos) {
                std::fputs(
                    "Sending needs the CAP_NET_RAW capability: run as root or grant it with "
                    "setcap (see README).\n",
                    stderr);
            }
        }
        return kExitFailure;
    }
    if (result.framesRefused != 0) {
        printer.EndLine();
        std::fprintf(stderr,
                     "quorvelin-cli send: the interface refused %" PRId64 " of %" PRId64
                     " frames: %s\n",
                     result.framesRefused, result.framesSent, result.firstRefusal.c_str());
    }
    printer.ShowFinal(result.progressText);
    return result.framesRefused != 0 ? kExitFailure : kExitSuccess;
}
