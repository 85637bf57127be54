#include "SendWorker.h"

#include <pcap/pcap.h>

#include <ctime>
#include <utility>

#include "MessageSink.h"
#include "ProgressText.h"
#include "SendMessages.h"
#include "UniqueMessageSink.h"

namespace {

constexpr int kPromiscuous = 1;
constexpr int kReadTimeoutMs = 1000;

}  // namespace

SendResult RunSend(FrameDefinition& definition, const std::string& deviceName, StopEvent& stop,
                   SendProgress& progress, MessageSink& sink) {
    SendResult result;
    const int frameCount = definition.m_frameCount;
    const int intervalMs = definition.m_intervalMs;
    if (intervalMs < 0) {
        result.outcome = SendOutcome::IntervalRefused;
        result.message = kNegativeIntervalMessage;
        return result;
    }

    const int length = definition.GetFrameLength();
    char error[PCAP_ERRBUF_SIZE] = "";
    pcap_t* handle =
        pcap_open_live(deviceName.c_str(), length, kPromiscuous, kReadTimeoutMs, error);
    if (handle == nullptr) {
        result.outcome = SendOutcome::OpenFailed;
        result.message = kOpenFailureMessage;
        result.detail = error;
        return result;
    }

    UniqueMessageSink uniqueSink(sink);
    const bool steps = definition.m_headers.UsesFrameIndex();
    const uint8_t* frame = steps ? nullptr : definition.BuildFrame(0, uniqueSink);

    const std::string startText = StartText(std::time(nullptr));
    progress.Begin(frameCount, startText);
    result.outcome = SendOutcome::Completed;
    for (int64_t i = 0;; ++i) {
        if (stop.Test()) {
            result.outcome = SendOutcome::Stopped;
            break;
        }
        // Past 2^31 frames the index wraps, as the stepped fields do anyway.
        if (steps)
            frame = definition.BuildFrame(static_cast<int>(i), uniqueSink);
        if (pcap_sendpacket(handle, frame, length) != 0 && result.framesRefused++ == 0) {
            result.firstRefusal = pcap_geterr(handle);
        }
        result.framesSent = i + 1;
        progress.SetFramesSent(result.framesSent);
        if (frameCount != 0 && result.framesSent >= frameCount)
            break;
        stop.Pause(intervalMs);
    }

    // A run stopped before its first frame shows the end text alone.
    std::string text;
    if (result.framesSent != 0)
        text = RunningText(result.framesSent, frameCount, startText);
    text += EndText(std::time(nullptr));
    if (result.framesRefused != 0)
        text += RefusedText(result.framesRefused);
    result.progressText = text;
    progress.Finish(std::move(text));
    pcap_close(handle);
    return result;
}

SendWorker::~SendWorker() {
    m_stopEvent.SignalNow();
    Join();
}

void SendWorker::Join() {
    if (m_thread.joinable())
        m_thread.join();
}

bool SendWorker::Start(const FrameDefinition& definition, const std::string& deviceName,
                       MessageSink& sink, FinishedHandler onFinished) {
    if (m_sending.load() || std::this_thread::get_id() == m_thread.get_id())
        return false;
    Join();
    m_stopEvent.Reset();
    m_result.reset();
    m_sending.store(true);
    // The snapshot and the name are the worker's own from here on.
    m_thread = std::thread([this, snapshot = definition, deviceName, &sink,
                            onFinished = std::move(onFinished)]() mutable {
        SendResult result = RunSend(snapshot, deviceName, m_stopEvent, m_progress, sink);
        m_result = result;
        m_sending.store(false);
        if (onFinished)
            onFinished(result);
    });
    return true;
}

std::optional<SendResult> SendWorker::Wait() {
    Join();
    return m_result;
}
