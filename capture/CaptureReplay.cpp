#include "CaptureReplay.h"

#include <optional>

#include "CaptureFeed.h"
#include "CaptureTiming.h"
#include "FeedRun.h"
#include "SendPacer.h"

namespace {

// Frames are sent, never captured: the snapshot length does not matter.
constexpr int kSnapLength = 65535;

}  // namespace

SendResult RunReplay(const ReplayOptions& options, const std::string& deviceName, StopEvent& stop,
                     SendProgress& progress) {
    SendResult result;
    const PaceChoice pace = ChoosePace(options.rate, deviceName);
    if (!pace.refusal.empty()) {
        result.outcome = SendOutcome::RateRefused;
        result.message = pace.refusal;
        return result;
    }
    CaptureFeed feed(options.path, {options.firstFrame, options.lastFrame}, options.loops);
    if (const CaptureReadResult opened = feed.Open(); !opened.ok) {
        result.outcome = SendOutcome::SourceRefused;
        result.message = opened.message;
        return result;
    }
    pcap_t* handle = OpenForSending(deviceName, kSnapLength, result);
    if (handle == nullptr)
        return result;
    CaptureTiming timing(feed, options.speed);
    std::optional<SendPacer> pacer;
    if (pace.pace)
        pacer.emplace(*pace.pace);
    FramePacing* pacing = options.topSpeed ? nullptr : &timing;
    if (pacer)
        pacing = &*pacer;
    const FeedRun run{feed, pacing};
    SendFeed(handle, run, stop, progress, result);
    pcap_close(handle);
    if (!feed.Result().ok && result.outcome == SendOutcome::Completed) {
        result.outcome = SendOutcome::SourceBroken;
        result.message = feed.Result().message;
    }
    return result;
}
