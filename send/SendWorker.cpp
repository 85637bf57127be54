#include "SendWorker.h"

#include <pcap/pcap.h>

#include <optional>
#include <utility>

#include "FeedRun.h"
#include "FrameSlots.h"
#include "FrameStamp.h"
#include "FrameVariations.h"
#include "MessageSink.h"
#include "RunLength.h"
#include "SendMessages.h"
#include "SendPacer.h"
#include "UniqueMessageSink.h"

namespace {

// Frames per batch at interval 0: a stop waits for at most this many.
constexpr size_t kBatchFrames = 256;

}  // namespace

SendResult RunSend(FrameDefinition& definition, const std::string& deviceName, StopEvent& stop,
                   SendProgress& progress, MessageSink& sink, std::optional<uint64_t> stampRun) {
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

    UniqueMessageSink uniqueSink(sink);
    std::optional<FrameStamper> stamper;
    if (stampRun) {
        stamper = FrameStamper::Place(definition, *stampRun, uniqueSink);
        if (!stamper) {
            const std::optional<PayloadPlace> payload = definition.GetPayloadPlace();
            result.outcome = SendOutcome::StampRefused;
            result.message = StampRoomMessage(kFrameStampSize, payload ? payload->length : 0);
            return result;
        }
    }

    pcap_t* handle = OpenForSending(deviceName, definition.GetFrameLength(), result);
    if (handle == nullptr)
        return result;

    // Back to back or by rate, frames leave in batches; paced by the
    // interval, one at a time.
    const bool inBatches = pace.pace || intervalMs == 0;
    FrameSlots slots(definition, inBatches ? kBatchFrames : 1, uniqueSink, std::move(variations),
                     std::move(stamper));
    std::optional<SendPacer> pacer;
    if (pace.pace)
        pacer.emplace(*pace.pace);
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
                       MessageSink& sink, FinishedHandler onFinished,
                       std::optional<uint64_t> stampRun) {
    // The snapshot and the name are the worker's own from here on.
    return Start(
        [snapshot = definition, deviceName, &sink, stampRun](StopEvent& stop,
                                                             SendProgress& progress) mutable {
            return RunSend(snapshot, deviceName, stop, progress, sink, stampRun);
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
