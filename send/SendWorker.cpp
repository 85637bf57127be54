#include "SendWorker.h"

#include <pcap/pcap.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "FeedRun.h"
#include "FramePacing.h"
#include "FrameSlots.h"
#include "MessageSink.h"
#include "RunLength.h"
#include "SendMessages.h"
#include "UniqueMessageSink.h"

namespace {

// Frames per batch at interval 0: a stop waits for at most this many.
constexpr size_t kBatchFrames = 256;

// Frames due by absolute deadlines at a fixed rate from the start of the run.
class RatePacer final : public FramePacing {
public:
    explicit RatePacer(double framesPerSecond)
        : m_framesPerSecond(framesPerSecond), m_start(Clock::now()) {}

    Clock::time_point DueTime(int64_t frameIndex) override {
        // Far enough to be never, near enough not to overflow the clock.
        const double seconds = std::min(static_cast<double>(frameIndex) / m_framesPerSecond, 1e9);
        return m_start +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
    int64_t DueCount(int64_t, Clock::time_point now) override {
        return static_cast<int64_t>(std::chrono::duration<double>(now - m_start).count() *
                                    m_framesPerSecond) +
               1;
    }

private:
    double m_framesPerSecond;
    Clock::time_point m_start;
};

}  // namespace

SendResult RunSend(FrameDefinition& definition, const std::string& deviceName, StopEvent& stop,
                   SendProgress& progress, MessageSink& sink, const SendOptions& options) {
    SendResult result;
    const int frameCount = definition.m_frameCount;
    const int intervalMs = definition.m_intervalMs;
    if (intervalMs < 0) {
        result.outcome = SendOutcome::IntervalRefused;
        result.message = NegativeIntervalMessage();
        return result;
    }

    // The layer choice may have grown the headers since the payload was typed.
    if (const int payload = definition.ConvertPayload(); CPayload::ExceedsLargestFrame(payload)) {
        result.outcome = SendOutcome::FrameTooLong;
        result.message = CPayload::GetConvertMessage(payload, definition.GetLargestPayloadLength());
        return result;
    }

    pcap_t* handle = OpenForSending(deviceName, definition.GetFrameLength(), result);
    if (handle == nullptr)
        return result;

    UniqueMessageSink uniqueSink(sink);
    // Back to back or by rate, frames leave in batches; paced by the
    // interval, one at a time.
    const bool inBatches = options.framesPerSecond > 0 || intervalMs == 0;
    FrameSlots slots(definition, inBatches ? kBatchFrames : 1, uniqueSink);
    std::optional<RatePacer> pacer;
    if (options.framesPerSecond > 0)
        pacer.emplace(options.framesPerSecond);
    const FeedRun run{slots,      pacer ? &*pacer : nullptr, inBatches,
                      intervalMs, FramesOfRun(frameCount),   frameCount};
    SendFeed(handle, run, stop, progress, result);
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
                       MessageSink& sink, FinishedHandler onFinished, SendOptions options) {
    // The snapshot and the name are the worker's own from here on.
    return Start(
        [snapshot = definition, deviceName, &sink, options](StopEvent& stop,
                                                            SendProgress& progress) mutable {
            return RunSend(snapshot, deviceName, stop, progress, sink, options);
        },
        std::move(onFinished));
}

bool SendWorker::Start(Run run, FinishedHandler onFinished) {
    if (m_sending.load() || std::this_thread::get_id() == m_thread.get_id())
        return false;
    Join();
    m_stopEvent.Reset();
    m_result.reset();
    m_sending.store(true);
    m_thread =
        std::thread([this, run = std::move(run), onFinished = std::move(onFinished)]() mutable {
            SendResult result = run(m_stopEvent, m_progress);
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
