#include "FeedRun.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "BatchSender.h"
#include "FrameFeed.h"
#include "FramePacing.h"
#include "ProgressText.h"
#include "SendMessages.h"
#include "SendPacer.h"
#include "SendProgress.h"
#include "StopEvent.h"

namespace {

constexpr int kPromiscuous = 1;
constexpr int kReadTimeoutMs = 1000;

// What the two loops share: the counts and the end of the run.
struct RunState {
    const FeedRun& run;
    SendProgress& progress;
    SendResult& result;
    FramePacing::Clock::time_point lastHanded;  // when the last frame was handed

    bool CountReached() const {
        return run.framesToSend != 0 && result.framesSent >= run.framesToSend;
    }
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
    // frames more frames have been handed, just now.
    void Handed(int64_t frames) {
        if (frames == 0)
            return;
        result.framesSent += frames;
        lastHanded = FramePacing::Clock::now();
        progress.SetFramesSent(result.framesSent, run.feed.BytesOf(result.framesSent), lastHanded);
    }
    // True when the next frame waits for its time: the run is paced and the
    // feed has not ended (its end is found at once).
    bool Paced() const { return run.pacing != nullptr && run.feed.LengthAhead(0) != 0; }
    // Waits for the next frame, when paced, and takes it; false when a stop
    // cut the wait short.
    bool TakeNextWhenDue(StopEvent& stop) {
        if (!Paced())
            return true;
        if (WaitUntilDue(stop, run.pacing->NextDue()))
            return false;
        run.pacing->Take(static_cast<int>(run.feed.LengthAhead(0)));
        return true;
    }
    // After the next frame, taken, how many more of the count are due by
    // now, taken too; a frame whose length is not known yet waits for the
    // next batch when its length counts.
    int64_t TakeDueAfterNext(int64_t count) {
        const FramePacing::Clock::time_point now = FramePacing::Clock::now();
        int64_t taken = 1;
        FramePacing& pacing = *run.pacing;
        for (; taken < count && pacing.NextDue() <= now; ++taken) {
            const size_t length = run.feed.LengthAhead(static_cast<size_t>(taken));
            if (length == 0 && pacing.CountsLengths())
                break;
            pacing.Take(static_cast<int>(length));
        }
        return taken;
    }
};

// Frames in batches through the socket: a stop is seen before every batch.
void SendBatches(BatchSender& sender, StopEvent& stop, RunState& state) {
    const FeedRun& run = state.run;
    SendResult& result = state.result;
    while (result.outcome != SendOutcome::InterfaceLost) {
        if (stop.Test()) {
            result.outcome = SendOutcome::Stopped;
            return;
        }
        auto count = static_cast<int64_t>(run.feed.GetSlotCount());
        if (run.framesToSend != 0)
            count = std::min(count, run.framesToSend - result.framesSent);
        if (!state.TakeNextWhenDue(stop))
            continue;
        // The wait was for the next frame: that one is due even when the
        // clock's rounding says otherwise.
        if (state.Paced())
            count = state.TakeDueAfterNext(count);
        const BatchSender::Outcome sent =
            sender.Send(run.feed, result.framesSent, static_cast<size_t>(count));
        if (sent.refused != 0)
            state.Refused(static_cast<int64_t>(sent.refused), RefusalText(sent.firstRefusal));
        if (sent.lost != 0)
            state.Lost(sent.lost);
        state.Handed(static_cast<int64_t>(sent.handed));
        if (sent.ended || state.CountReached())
            return;
    }
}

// One frame at a time through libpcap, paced or an interval apart.
void SendFrameByFrame(pcap_t* handle, StopEvent& stop, RunState& state) {
    const FeedRun& run = state.run;
    SendResult& result = state.result;
    while (result.outcome != SendOutcome::InterfaceLost) {
        if (stop.Test()) {
            result.outcome = SendOutcome::Stopped;
            return;
        }
        if (!state.TakeNextWhenDue(stop))
            continue;
        run.feed.BeginBatch();
        if (run.feed.Fill(result.framesSent, 1) == 0)
            return;
        const std::span<const uint8_t> frame = run.feed.GetSlotFrame(0);
        errno = 0;  // libpcap refuses some frames without a system error
        if (pcap_sendpacket(handle, frame.data(), static_cast<int>(frame.size())) != 0) {
            const int error = errno;  // as libpcap left it
            state.Refused(1, pcap_geterr(handle));
            if (IsInterfaceLost(error))
                state.Lost(error);
        }
        state.Handed(1);
        if (state.CountReached())
            return;
        if (run.pacing == nullptr)
            stop.Pause(run.intervalMs);
    }
}

}  // namespace

pcap_t* OpenForSending(const std::string& deviceName, int snapLength, SendResult& result) {
    char error[PCAP_ERRBUF_SIZE] = "";
    pcap_t* handle =
        pcap_open_live(deviceName.c_str(), snapLength, kPromiscuous, kReadTimeoutMs, error);
    if (handle == nullptr) {
        result.outcome = SendOutcome::OpenFailed;
        result.message = OpenFailureMessage();
        result.detail = error;
    }
    return handle;
}

void SendFeed(pcap_t* handle, const FeedRun& run, StopEvent& stop, SendProgress& progress,
              SendResult& result) {
    BatchSender sender;
    std::string why;
    const bool batched = run.inBatches && sender.Open(handle, run.feed, why);

    const std::string startText = StartText(std::time(nullptr));
    progress.Begin(run.frameCount, startText);
    if (run.inBatches && !batched)
        progress.SetNotice(FrameByFrameNotice(why));
    RunState state{run, progress, result, {}};
    result.outcome = SendOutcome::Completed;
    if (run.pacing != nullptr)
        run.pacing->Begin(FramePacing::Clock::now());
    {
        const PreciseWakeUps preciseWakeUps(run.pacing != nullptr);
        if (batched)
            SendBatches(sender, stop, state);
        else
            SendFrameByFrame(handle, stop, state);
    }

    // A run stopped before its first frame shows the end text alone.
    std::string text;
    if (result.framesSent != 0)
        text = RunningText(result.framesSent, run.frameCount, startText);
    text += EndText(std::time(nullptr));
    if (result.framesRefused != 0)
        text += RefusedText(result.framesRefused);
    if (run.pacing != nullptr && result.framesSent != 0)
        text += run.pacing->ShortfallText(state.lastHanded);
    result.progressText = text;
    progress.Finish(std::move(text));
}
