// The send loop's contract with the pace it is given.
#include "FeedRun.h"

#include <gtest/gtest.h>

#include <optional>

#include "FramePacing.h"
#include "FrameSlots.h"
#include "NetworkNamespace.h"
#include "SendProgress.h"
#include "SendTestSupport.h"
#include "StopEvent.h"

namespace {

// Every frame due at once; remembers when the run said its pace begins.
class BeginRecorder final : public FramePacing {
public:
    void Begin(Clock::time_point start) override { begun = start; }
    Clock::time_point NextDue() override { return {}; }
    void Take(int) override {}

    std::optional<Clock::time_point> begun;
};

// Opening the interface and its transmit ring takes milliseconds. A pace
// counted from before would find the frames due meanwhile late and send them
// back to back: the run's first moments would be a burst at full speed.
TEST(FeedRun, APaceBeginsOnceTheInterfaceIsOpen) {
    QV_REQUIRE_PRIVATE_NETWORK();
    for (const bool inBatches : {true, false}) {
        FrameDefinition def = MakeTestDefinition(3, 0);
        RecordingSink sink;
        FrameSlots slots(def, inBatches ? 16 : 1, sink, {});
        BeginRecorder pacing;
        SendResult result;
        pcap_t* handle = OpenForSending(kSendDevice, def.GetFrameLength(), result);
        ASSERT_NE(handle, nullptr) << result.message << ": " << result.detail;
        StopEvent stop;
        SendProgress progress;
        SendFeed(handle, {slots, &pacing, inBatches, 0, 3, 3}, stop, progress, result);
        pcap_close(handle);
        EXPECT_EQ(result.framesSent, 3) << inBatches;
        ASSERT_TRUE(pacing.begun) << inBatches;
        // The run's start as its progress shows it comes once the socket
        // and its transmit ring are set up.
        EXPECT_GE(*pacing.begun, progress.GetSnapshot().start) << inBatches;
    }
}

}  // namespace
