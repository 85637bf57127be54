#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "FrameDefinition.h"
#include "SendProgress.h"
#include "SendResult.h"
#include "StopEvent.h"

class MessageSink;

// One send run on the calling thread: opens deviceName and sends the frames
// of definition (stepped and varied ones moved on per frame) through
// SendFeed. Back to back or by the definition's rate (SendPacer), frames
// leave in batches (BatchSender), and stop is tested before every batch;
// paced by the interval, one at a time with stop tested before every frame.
// A rate the run fell short of is said in its final text. Messages raised
// while building a frame go to sink, each distinct text once. The caller
// clears stop beforehand. A run whose interface goes away ends by itself.
// stampRun: the run identifier its frames are stamped with (FrameStamp.h),
// their sequence numbers counted from 0; nothing: unstamped.
SendResult RunSend(FrameDefinition& definition, const std::string& deviceName, StopEvent& stop,
                   SendProgress& progress, MessageSink& sink,
                   std::optional<uint64_t> stampRun = std::nullopt);

// Runs send runs on a thread of their own, one at a time, each on a snapshot
// of the frame definition taken when it starts, so the definition can be
// edited or reloaded meanwhile.
class SendWorker {
public:
    using FinishedHandler = std::function<void(const SendResult&)>;
    // A run of any kind, on the worker thread: stop and progress are the
    // worker's.
    using Run = std::function<SendResult(StopEvent& stop, SendProgress& progress)>;

    SendWorker() = default;
    // A run still going is stopped at once and waited for.
    ~SendWorker();
    SendWorker(const SendWorker&) = delete;
    SendWorker& operator=(const SendWorker&) = delete;

    // Starts a run; false while one is going. sink is called on the worker
    // thread and may block it (a message box). onFinished runs on the worker
    // thread once the run has ended; it must not call Start or Wait (post
    // to the UI thread instead). A stop request left from before is dropped.
    // stampRun: as RunSend's.
    bool Start(const FrameDefinition& definition, const std::string& deviceName, MessageSink& sink,
               FinishedHandler onFinished = {},
               std::optional<uint64_t> stampRun = std::nullopt);
    // The same for a run that owns what it sends (a capture's replay).
    bool Start(Run run, FinishedHandler onFinished = {});

    // True from Start until the run has ended.
    bool IsSending() const { return m_sending.load(); }
    // Stop before the next frame, after the current pause.
    void Stop() { m_stopEvent.Signal(); }
    // Stop and cut the current pause short.
    void StopNow() { m_stopEvent.SignalNow(); }
    // For a signal handler: both of its requests are async-signal-safe.
    StopEvent& GetStopEvent() { return m_stopEvent; }

    const SendProgress& GetProgress() const { return m_progress; }

    // Waits for the run to end and returns how it ended; nothing when no run
    // was started.
    std::optional<SendResult> Wait();

private:
    void Join();

    StopEvent m_stopEvent;
    SendProgress m_progress;
    std::atomic<bool> m_sending{false};
    std::optional<SendResult> m_result;
    std::thread m_thread;
};
