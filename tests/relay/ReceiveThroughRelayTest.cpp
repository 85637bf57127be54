// The loss test end to end in the test's network namespace: stamped frames
// leave on qva, the relay takes them from qvb and forwards them out of qvc
// by its rules, and the receiver counts them on qvd. Its report must agree
// with what the relay says it did, exactly.
#include <gtest/gtest.h>

#include <thread>

#include "NetworkNamespace.h"
#include "PacketPort.h"
#include "Receiver.h"
#include "Relay.h"
#include "StampedTraffic.h"

namespace {

using namespace std::chrono_literals;

TEST(ReceiveThroughRelayTest, TheReportAgreesWithTheRelayExactly) {
    QV_REQUIRE_PRIVATE_NETWORK();
    std::string why;
    ASSERT_TRUE(AddVethPair("qva", "qvb", why)) << why;
    ASSERT_TRUE(AddVethPair("qvc", "qvd", why)) << why;

    constexpr uint64_t kFrames = 20000;
    StampedTraffic traffic(0x0123456789abcdef);
    Receiver receiver;
    ASSERT_TRUE(receiver.Start("qvd", ReceiveOptions::OfRun(traffic.Run())))
        << receiver.Stop().detail;
    Relay relay("qvb", "qvc", RelayRules{});
    ASSERT_TRUE(relay.IsOpen()) << relay.GetError();
    PacketPort sender("qva", PacketPort::Direction::SendOnly);
    ASSERT_TRUE(sender.IsOpen()) << sender.GetError();

    // About 20000 frames a second, so that the relay keeps up: a frame it
    // missed would be a loss the report counts and the relay does not.
    for (uint64_t sequence = 0; sequence < kFrames; ++sequence) {
        ASSERT_TRUE(sender.Send(traffic.Frame(sequence)));
        if (sequence % 20 == 19)
            std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(200ms);
    relay.Stop();
    std::this_thread::sleep_for(100ms);
    const ReceiveReport report = receiver.Stop(kFrames);

    const RelayTally& tally = relay.Tally();
    ASSERT_EQ(relay.SocketDrops(), 0);
    ASSERT_EQ(report.socketDrops, 0);
    EXPECT_EQ(report.outcome, ReceiveOutcome::Completed);
    EXPECT_EQ(tally.received, static_cast<int64_t>(kFrames));
    EXPECT_EQ(tally.dropped, static_cast<int64_t>(kFrames / 97));
    EXPECT_GT(tally.duplicated, 0);
    EXPECT_GT(tally.reordered, 0);
    ASSERT_EQ(report.runs.size(), 1u);
    const ArrivalFigures& run = report.runs[0];
    EXPECT_EQ(run.run, traffic.Run());
    EXPECT_EQ(run.received, tally.received - tally.dropped);
    EXPECT_EQ(run.lost, tally.dropped);
    EXPECT_EQ(run.duplicated, tally.duplicated);
    EXPECT_EQ(run.outOfOrder, tally.reordered);
    EXPECT_EQ(run.outOfWindow, 0);
    EXPECT_EQ(report.totals.foreign, 0);
    EXPECT_EQ(report.totals.unstamped, 0);
    // Delayed frames spent 5 ms in the relay; none took no time.
    EXPECT_GT(run.latencyMinNs, 0);
    EXPECT_GE(run.latencyMaxNs, 5'000'000);
    EXPECT_LE(run.latencyMedianNs, run.latency99Ns);
}

}  // namespace
