#include "SendWorker.h"

#include <pcap/pcap.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <utility>

#include "BatchSender.h"
#include "FrameSlots.h"
#include "MessageSink.h"
#include "ProgressText.h"
#include "RunLength.h"
#include "SendMessages.h"
#include "UniqueMessageSink.h"

namespace {

constexpr int kPromiscuous = 1;
constexpr int kReadTimeoutMs = 1000;
// Frames per batch at interval 0: a stop waits for at most this many.
constexpr size_t kBatchFrames = 256;

// Frames due by absolute deadlines at a fixed rate from the start of the run.
class RatePacer {
public:
    using Clock = std::chrono::steady_clock;
    explicit RatePacer(double framesPerSecond)
        : m_framesPerSecond(framesPerSecond), m_start(Clock::now()) {}

    bool IsPaced() const { return m_framesPerSecond > 0; }
    // When frame frameIndex is due.
    Clock::time_point DueTime(int64_t frameIndex) const {
        // Far enough to be never, near enough not to overflow the clock.
        const double seconds = std::min(static_cast<double>(frameIndex) / m_framesPerSecond, 1e9);
        return m_start +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
    // How many frames are due by now (frames 0 to the result - 1).
    int64_t DueCount(Clock::time_point now) const {
        return static_cast<int64_t>(std::chrono::duration<double>(now - m_start).count() *
                                    m_framesPerSecond) +
               1;
    }

private:
    double m_framesPerSecond;
    Clock::time_point m_start;
};

// What the two loops share: the counts and the end of the run.
struct RunState {
    int64_t framesToSend = 0;  // 0: until stopped
    SendResult& result;

    bool CountReached() const { return framesToSend != 0 && result.framesSent >= framesToSend; }
    void Refused(int64_t frames, const std::string& firstReason) {
        if (result.framesRefused == 0)
            result.firstRefusal = firstReason;
        result.framesRefused += frames;
    }
    // Every frame after this one would be refused: the run ends here.
    void Lost(int error) {
        result.outcome = SendOutcome::InterfaceLost;
        result.message = InterfaceLostMessage();
        result.detail = std::strerror(error);
    }
};

// Frames in batches through the socket: a stop is seen before every batch.
void SendBatches(BatchSender& sender, FrameSlots& slots, const RatePacer& pacer, StopEvent& stop,
                 SendProgress& progress, RunState& run) {
    SendResult& result = run.result;
    while (result.outcome != SendOutcome::InterfaceLost) {
        if (stop.Test()) {
            result.outcome = SendOutcome::Stopped;
            return;
        }
        auto count = static_cast<int64_t>(slots.GetSlotCount());
        if (run.framesToSend != 0)
            count = std::min(count, run.framesToSend - result.framesSent);
        if (pacer.IsPaced()) {
            if (stop.PauseUntil(pacer.DueTime(result.framesSent)))
                continue;
            // The wait was for the next frame's deadline: that one is due
            // even when rounding says otherwise.
            const int64_t due = pacer.DueCount(RatePacer::Clock::now()) - result.framesSent;
            count = std::min(count, std::max<int64_t>(due, 1));
        }
        const BatchSender::Outcome sent =
            sender.Send(slots, result.framesSent, static_cast<size_t>(count));
        if (sent.refused != 0)
            run.Refused(static_cast<int64_t>(sent.refused), RefusalText(sent.firstRefusal));
        if (sent.lost != 0)
            run.Lost(sent.lost);
        result.framesSent += static_cast<int64_t>(sent.handed);
        progress.SetFramesSent(result.framesSent);
        if (run.CountReached())
            return;
    }
}

// One frame at a time through libpcap, paced by the interval or the rate.
void SendFrameByFrame(pcap_t* handle, FrameSlots& slots, int intervalMs, const RatePacer& pacer,
                      StopEvent& stop, SendProgress& progress, RunState& run) {
    SendResult& result = run.result;
    while (result.outcome != SendOutcome::InterfaceLost) {
        if (stop.Test()) {
            result.outcome = SendOutcome::Stopped;
            return;
        }
        if (pacer.IsPaced() && stop.PauseUntil(pacer.DueTime(result.framesSent)))
            continue;
        slots.Fill(result.framesSent, 1);
        errno = 0;  // libpcap refuses some frames without a system error
        if (pcap_sendpacket(handle, slots.GetSlot(0), static_cast<int>(slots.GetFrameLength())) !=
            0) {
            const int error = errno;  // as libpcap left it
            run.Refused(1, pcap_geterr(handle));
            if (IsInterfaceLost(error))
                run.Lost(error);
        }
        progress.SetFramesSent(++result.framesSent);
        if (run.CountReached())
            return;
        if (!pacer.IsPaced())
            stop.Pause(intervalMs);
    }
}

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

    const int length = definition.GetFrameLength();
    char error[PCAP_ERRBUF_SIZE] = "";
    pcap_t* handle =
        pcap_open_live(deviceName.c_str(), length, kPromiscuous, kReadTimeoutMs, error);
    if (handle == nullptr) {
        result.outcome = SendOutcome::OpenFailed;
        result.message = OpenFailureMessage();
        result.detail = error;
        return result;
    }

    UniqueMessageSink uniqueSink(sink);
    // Back to back or by rate, frames leave in batches; paced by the
    // interval, one at a time.
    const bool inBatches = options.framesPerSecond > 0 || intervalMs == 0;
    FrameSlots slots(definition, inBatches ? kBatchFrames : 1, uniqueSink);
    BatchSender sender;
    std::string why;
    const bool batched = inBatches && sender.Open(handle, slots, why);

    const std::string startText = StartText(std::time(nullptr));
    progress.Begin(frameCount, startText, length);
    if (inBatches && !batched)
        progress.SetNotice(FrameByFrameNotice(why));
    const RatePacer pacer(options.framesPerSecond);
    RunState run{FramesOfRun(frameCount), result};
    result.outcome = SendOutcome::Completed;
    if (batched)
        SendBatches(sender, slots, pacer, stop, progress, run);
    else
        SendFrameByFrame(handle, slots, intervalMs, pacer, stop, progress, run);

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
                       MessageSink& sink, FinishedHandler onFinished, SendOptions options) {
    if (m_sending.load() || std::this_thread::get_id() == m_thread.get_id())
        return false;
    Join();
    m_stopEvent.Reset();
    m_result.reset();
    m_sending.store(true);
    // The snapshot and the name are the worker's own from here on.
    m_thread = std::thread([this, snapshot = definition, deviceName, &sink,
                            onFinished = std::move(onFinished), options]() mutable {
        SendResult result = RunSend(snapshot, deviceName, m_stopEvent, m_progress, sink, options);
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
