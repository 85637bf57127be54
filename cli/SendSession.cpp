#include "SendSession.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <utility>

#include "CliCommands.h"
#include "MessageSink.h"

namespace {

// How often the progress line is redrawn on a terminal, and written as a new
// line elsewhere.
constexpr long kTerminalRefreshMs = 100;
constexpr long kLogRefreshMs = 1000;
constexpr std::chrono::seconds kJsonRefresh{1};
// Tells the waiting main thread that the run has ended.
constexpr int kFinishedSignal = SIGUSR1;
constexpr char kClearLine[] = "\r\033[K";

// Frame-model messages; on a terminal they first clear the progress line.
class CliMessageSink final : public MessageSink {
public:
    explicit CliMessageSink(bool terminal) : m_terminal(terminal) {}
    void ShowMessage(const std::string& text) override {
        std::fprintf(stderr, "%s%s\n", m_terminal ? kClearLine : "", text.c_str());
    }

private:
    bool m_terminal;
};

timespec ToTimespec(std::chrono::nanoseconds time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((time - seconds).count())};
}

double Seconds(SendProgress::Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

SendSession::SendSession(const char* command, bool json)
    : m_command(command),
      m_json(json),
      m_terminal(!json && isatty(STDERR_FILENO) == 1),
      m_sink(std::make_unique<CliMessageSink>(m_terminal)) {
    sigemptyset(&m_waited);
    sigaddset(&m_waited, SIGINT);
    sigaddset(&m_waited, kFinishedSignal);
    pthread_sigmask(SIG_BLOCK, &m_waited, nullptr);
}

SendSession::~SendSession() = default;

void SendSession::OnInterrupt() {
    if (++m_interrupts == 1) {
        m_worker.Stop();  // as 停止: before the next frame
        return;
    }
    m_worker.StopNow();
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    pthread_sigmask(SIG_UNBLOCK, &interrupt, nullptr);
}

void SendSession::ShowJsonProgress(const SendProgress& progress, int runBefore) {
    const SendProgress::Snapshot run = progress.GetSnapshot();
    const SendProgress::Clock::time_point now = SendProgress::Clock::now();
    const SendProgress::Clock::time_point since = std::max(m_jsonTime, run.start);
    if (run.run <= runBefore || now - since < kJsonRefresh)
        return;
    const std::optional<RateFigures> rate = m_rateMeter.ReadFigures(progress, now);
    if (!rate)
        return;
    PrintJsonLine({{"type", "progress"},
                   {"framesSent", run.framesSent},
                   {"elapsedSeconds", rate->elapsedSeconds},
                   {"framesPerSecond", rate->framesPerSecond},
                   {"bitsPerSecond", rate->megabitsPerSecond * 1e6}});
    m_jsonTime = now;
}

SendResult SendSession::Send(const FrameDefinition& def, const std::string& device,
                             std::optional<uint64_t> stampRun, std::function<bool()> endWhen) {
    return Watch(
        [&](SendWorker::FinishedHandler finished) {
            m_worker.Start(def, device, *m_sink, std::move(finished), stampRun);
        },
        endWhen);
}

SendResult SendSession::Replay(const ReplayOptions& options, const std::string& device) {
    return Watch([&](SendWorker::FinishedHandler finished) {
        m_worker.Start(
            [options, device](StopEvent& stop, SendProgress& progress) {
                return RunReplay(options, device, stop, progress);
            },
            std::move(finished));
    });
}

SendResult SendSession::Watch(const std::function<void(SendWorker::FinishedHandler)>& start,
                              const std::function<bool()>& endWhen) {
    const pthread_t mainThread = pthread_self();
    const SendProgress& progress = m_worker.GetProgress();
    const int runBefore = progress.GetSnapshot().run;
    m_jsonTime = {};
    start([mainThread](const SendResult&) { pthread_kill(mainThread, kFinishedSignal); });

    m_shownProgress.clear();
    bool noticeShown = false;
    const auto showNotice = [&] {
        const std::string notice = progress.GetNotice();
        if (!noticeShown && !notice.empty()) {
            noticeShown = true;
            std::fprintf(stderr, "%s%s\n", m_terminal ? kClearLine : "", notice.c_str());
        }
    };
    const long refreshMs = m_terminal ? kTerminalRefreshMs : kLogRefreshMs;  // JSON as a log
    while (m_worker.IsSending()) {
        const timespec timeout = ToTimespec(std::chrono::milliseconds(refreshMs));
        if (sigtimedwait(&m_waited, nullptr, &timeout) == SIGINT)
            OnInterrupt();
        if (!m_worker.IsSending())
            break;
        if (endWhen && endWhen())
            m_worker.Stop();
        showNotice();
        if (m_json) {
            ShowJsonProgress(progress, runBefore);
            continue;
        }
        const std::optional<std::string> text = progress.GetText();
        const std::optional<std::string> rate = m_rateMeter.Read(progress);
        if (text && rate) {
            const std::string line = *text + "  " + *rate;
            if (line != m_shownProgress) {
                m_shownProgress = line;
                std::fprintf(stderr, m_terminal ? "\r%s\033[K" : "%s\n", line.c_str());
            }
        }
    }
    const std::optional<SendResult> result = m_worker.Wait();
    showNotice();
    m_averageText = result->Failed() ? "" : m_rateMeter.Read(progress).value_or("");
    const SendProgress::Snapshot run = progress.GetSnapshot();
    m_lastRun = {};
    if (run.run > runBefore) {
        m_lastRun.framesSent = result->framesSent;
        m_lastRun.framesRefused = result->framesRefused;
        m_lastRun.elapsedSeconds = Seconds(run.end.value_or(run.start) - run.start);
        m_lastRun.bits = static_cast<double>(run.last.bytes) * 8;
    }
    return *result;
}

bool SendSession::Pause(int ms) {
    return m_interrupts == 0 && WaitUntilInterrupted(ms);
}

void SendSession::Linger(int ms) {
    WaitUntilInterrupted(ms);
}

bool SendSession::WaitUntilInterrupted(int ms) {
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const auto left = end - std::chrono::steady_clock::now();
        if (left <= std::chrono::nanoseconds(0))
            return true;
        const timespec timeout = ToTimespec(left);
        if (sigtimedwait(&interrupt, nullptr, &timeout) == SIGINT) {
            OnInterrupt();
            return false;
        }
    }
}

int SendSession::Report(const SendResult& result) {
    // The progress line of a terminal is cleared before anything else is written.
    if (m_terminal && !m_shownProgress.empty())
        std::fputs(kClearLine, stderr);
    if (result.Failed()) {
        std::fprintf(stderr, "quorvelin-cli %s: %s\n", m_command, result.message.c_str());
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
    if (result.outcome == SendOutcome::InterfaceLost) {
        std::fprintf(stderr, "quorvelin-cli %s: %s\n%s\n", m_command, result.message.c_str(),
                     result.detail.c_str());
    }
    if (result.outcome == SendOutcome::SourceBroken)
        std::fprintf(stderr, "quorvelin-cli %s: %s\n", m_command, result.message.c_str());
    if (result.framesRefused != 0) {
        std::fprintf(
            stderr,
            "quorvelin-cli %s: the interface refused %" PRId64 " of %" PRId64 " frames: %s\n",
            m_command, result.framesRefused, result.framesSent, result.firstRefusal.c_str());
    }
    if (!m_json) {
        if (!m_averageText.empty())
            std::fprintf(stderr, "%s\n", m_averageText.c_str());
        std::fprintf(stderr, "%s\n", result.progressText.c_str());
    }
    return result.framesRefused != 0 || result.outcome == SendOutcome::SourceBroken ? kExitFailure
                                                                                    : kExitSuccess;
}
