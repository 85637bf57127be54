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
    void Sent(int64_t frames) {
        result.framesSent += frames;
        if (!run.feed.HasFixedLength())
            progress.SetBytesSent(run.feed.BytesOf(result.framesSent));
        progress.SetFramesSent(result.framesSent);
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
        if (run.pacing != nullptr) {
            if (stop.PauseUntil(run.pacing->DueTime(result.framesSent)))
                continue;
            // The wait was for the next frame's deadline: that one is due
            // even when rounding says otherwise.
            const int64_t due = run.pacing->DueCount(result.framesSent, FramePacing::Clock::now()) -
                                result.framesSent;
            count = std::min(count, std::max<int64_t>(due, 1));
        }
        const BatchSender::Outcome sent =
            sender.Send(run.feed, result.framesSent, static_cast<size_t>(count));
        if (sent.refused != 0)
            state.Refused(static_cast<int64_t>(sent.refused), RefusalText(sent.firstRefusal));
        if (sent.lost != 0)
            state.Lost(sent.lost);
        state.Sent(static_cast<int64_t>(sent.handed));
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
        if (run.pacing != nullptr && stop.PauseUntil(run.pacing->DueTime(result.framesSent)))
            continue;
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
        state.Sent(1);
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
    progress.Begin(run.frameCount, startText,
                   run.feed.HasFixedLength() ? static_cast<int>(run.feed.GetLongestFrame()) : 0);
    if (run.inBatches && !batched)
        progress.SetNotice(FrameByFrameNotice(why));
    RunState state{run, progress, result};
    result.outcome = SendOutcome::Completed;
    if (batched)
        SendBatches(sender, stop, state);
    else
        SendFrameByFrame(handle, stop, state);

    // A run stopped before its first frame shows the end text alone.
    std::string text;
    if (result.framesSent != 0)
        text = RunningText(result.framesSent, run.frameCount, startText);
    text += EndText(std::time(nullptr));
    if (result.framesRefused != 0)
        text += RefusedText(result.framesRefused);
    result.progressText = text;
    progress.Finish(std::move(text));
}
