#include "SendWorker.h"

#include <pcap/pcap.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <optional>
#include <utility>

#include "BatchSender.h"
#include "FrameSlots.h"
#include "FrameVariations.h"
#include "MessageSink.h"
#include "ProgressText.h"
#include "RunLength.h"
#include "SendMessages.h"
#include "SendPacer.h"
#include "UniqueMessageSink.h"

namespace {

constexpr int kPromiscuous = 1;
constexpr int kReadTimeoutMs = 1000;
// Frames per batch at interval 0: a stop waits for at most this many.
constexpr size_t kBatchFrames = 256;

// What the two loops share: the counts and the end of the run.
struct RunState {
    int64_t framesToSend = 0;  // 0: until stopped
    SendResult& result;
    SendPacer::Clock::time_point lastHanded;  // when the last frame was handed

    // frames more frames have been handed, just now.
    void Handed(int64_t frames, SendProgress& progress) {
        result.framesSent += frames;
        lastHanded = SendPacer::Clock::now();
        progress.SetFramesSent(result.framesSent, lastHanded);
    }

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
// Paced, a batch holds the frames due by the time the first of them is.
void SendBatches(BatchSender& sender, FrameSlots& slots, SendPacer* pacer, StopEvent& stop,
                 SendProgress& progress, RunState& run) {
    SendResult& result = run.result;
    const int length = static_cast<int>(slots.GetFrameLength());
    while (result.outcome != SendOutcome::InterfaceLost) {
        if (stop.Test()) {
            result.outcome = SendOutcome::Stopped;
            return;
        }
        auto count = static_cast<int64_t>(slots.GetSlotCount());
        if (run.framesToSend != 0)
            count = std::min(count, run.framesToSend - result.framesSent);
        if (pacer != nullptr) {
            if (WaitUntilDue(stop, pacer->NextDue()))
                continue;
            // The wait was for the next frame: that one is due even when
            // the clock's rounding says otherwise.
            const SendPacer::Clock::time_point now = SendPacer::Clock::now();
            int64_t due = 0;
            do {
                pacer->Take(length);
            } while (++due < count && pacer->NextDue() <= now);
            count = due;
        }
        const BatchSender::Outcome sent =
            sender.Send(slots, result.framesSent, static_cast<size_t>(count));
        if (sent.refused != 0)
            run.Refused(static_cast<int64_t>(sent.refused), RefusalText(sent.firstRefusal));
        if (sent.lost != 0)
            run.Lost(sent.lost);
        run.Handed(static_cast<int64_t>(sent.handed), progress);
        if (run.CountReached())
            return;
    }
}

// One frame at a time through libpcap, paced by the interval or the rate.
void SendFrameByFrame(pcap_t* handle, FrameSlots& slots, int intervalMs, SendPacer* pacer,
                      StopEvent& stop, SendProgress& progress, RunState& run) {
    SendResult& result = run.result;
    const int length = static_cast<int>(slots.GetFrameLength());
    while (result.outcome != SendOutcome::InterfaceLost) {
        if (stop.Test()) {
            result.outcome = SendOutcome::Stopped;
            return;
        }
        if (pacer != nullptr) {
            if (WaitUntilDue(stop, pacer->NextDue()))
                continue;
            pacer->Take(length);
        }
        slots.Fill(result.framesSent, 1);
        errno = 0;  // libpcap refuses some frames without a system error
        if (pcap_sendpacket(handle, slots.GetSlot(0), length) != 0) {
            const int error = errno;  // as libpcap left it
            run.Refused(1, pcap_geterr(handle));
            if (IsInterfaceLost(error))
                run.Lost(error);
        }
        run.Handed(1, progress);
        if (run.CountReached())
            return;
        if (pacer == nullptr)
            stop.Pause(intervalMs);
    }
}

}  // namespace

SendResult RunSend(FrameDefinition& definition, const std::string& deviceName, StopEvent& stop,
                   SendProgress& progress, MessageSink& sink) {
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

    const PaceChoice pace = ChoosePace(definition.m_rate, deviceName);
    if (!pace.refusal.empty()) {
        result.outcome = SendOutcome::RateRefused;
        result.message = pace.refusal;
        return result;
    }

    // The layers may have changed under a variation since it was typed.
    std::vector<VariedField> variations;
    try {
        variations = ResolveVariations(definition);
    } catch (const VariationError& e) {
        result.outcome = SendOutcome::VariationRefused;
        result.message = e.what();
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
    const bool inBatches = pace.pace || intervalMs == 0;
    FrameSlots slots(definition, inBatches ? kBatchFrames : 1, uniqueSink, std::move(variations));
    BatchSender sender;
    std::string why;
    const bool batched = inBatches && sender.Open(handle, slots, why);

    const std::string startText = StartText(std::time(nullptr));
    progress.Begin(frameCount, startText, length);
    if (inBatches && !batched)
        progress.SetNotice(FrameByFrameNotice(why));
    std::optional<SendPacer> pacer;
    if (pace.pace)
        pacer.emplace(*pace.pace, SendPacer::Clock::now());
    SendPacer* paced = pacer ? &*pacer : nullptr;
    RunState run{FramesOfRun(frameCount), result, {}};
    result.outcome = SendOutcome::Completed;
    {
        const PreciseWakeUps preciseWakeUps(paced != nullptr);
        if (batched)
            SendBatches(sender, slots, paced, stop, progress, run);
        else
            SendFrameByFrame(handle, slots, intervalMs, paced, stop, progress, run);
    }

    // A run stopped before its first frame shows the end text alone.
    std::string text;
    if (result.framesSent != 0)
        text = RunningText(result.framesSent, frameCount, startText);
    text += EndText(std::time(nullptr));
    if (result.framesRefused != 0)
        text += RefusedText(result.framesRefused);
    if (pacer && result.framesSent != 0) {
        if (const auto shortfall = ShortfallOf(*pacer, *pace.rate, run.lastHanded))
            text += RateShortfallText(shortfall->asked.Text(), shortfall->achieved.Text());
    }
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
