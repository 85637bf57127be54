#pragma once

#include <signal.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CaptureReplay.h"
#include "JsonLines.h"
#include "SendRate.h"
#include "SendResult.h"
#include "SendWorker.h"

class FrameDefinition;
class MessageSink;

// Send runs (or replays) in the foreground, one after another, with their progress on
// standard error, or as JSON lines on standard output (at most one a second). Ctrl+C is taken by
// this thread alone (SIGINT stays blocked from here on; the workers inherit the mask): the first
// stops the run as 停止 does, before the next frame; a second stops it at once; a third ends the
// process the ordinary way.
class SendSession {
public:
    SendSession(const char* command, bool json);
    ~SendSession();
    SendSession(const SendSession&) = delete;
    SendSession& operator=(const SendSession&) = delete;

    // Sends def on device and returns how the run ended. The progress line
    // carries the rate as it goes. stampRun: as RunSend's. The run stops, as
    // at Ctrl+C, once endWhen answers true (it is asked as the progress is).
    SendResult Send(const FrameDefinition& def, const std::string& device,
                    std::optional<uint64_t> stampRun = std::nullopt,
                    std::function<bool()> endWhen = {});
    // Replays a capture on device in the same way.
    SendResult Replay(const ReplayOptions& options, const std::string& device);
    // Waits ms milliseconds; false, at once, when Ctrl+C comes first or came before.
    bool Pause(int ms);
    // Waits ms milliseconds, cut short by a Ctrl+C that comes meanwhile (the
    // wait for a stopped run's last frames).
    void Linger(int ms);
    bool Interrupted() const { return m_interrupts > 0; }
    // Prints a failure or refused frames, the run's average rate, then the
    // final progress text, as send does (as JSON, only the failures, on
    // standard error); returns the exit status the run stands for.
    int Report(const SendResult& result);
    // What the last run that began did.
    const RunTotals& LastRun() const { return m_lastRun; }

private:
    // Starts the run with start, shows its progress until it ends and
    // returns how it ended.
    SendResult Watch(const std::function<void(SendWorker::FinishedHandler)>& start,
                     const std::function<bool()>& endWhen = {});
    void OnInterrupt();
    // Waits ms milliseconds; false, at once, when Ctrl+C comes meanwhile.
    bool WaitUntilInterrupted(int ms);
    // The JSON progress object of the run that began after run number
    // runBefore, when a second has passed since the last one: the rate as
    // the meter reads it.
    void ShowJsonProgress(const SendProgress& progress, int runBefore);

    const char* m_command;
    const bool m_json;
    const bool m_terminal;
    sigset_t m_waited;
    std::unique_ptr<MessageSink> m_sink;
    SendWorker m_worker;
    std::string m_shownProgress;
    RateMeter m_rateMeter;
    std::string m_averageText;
    int m_interrupts = 0;
    RunTotals m_lastRun;
    SendProgress::Clock::time_point m_jsonTime;
};
