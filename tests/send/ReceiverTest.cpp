#include "Receiver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "FrameStamp.h"
#include "NetworkNamespace.h"
#include "PacketPort.h"
#include "StampedTraffic.h"

namespace {

using namespace std::chrono_literals;

// Waits until the receiver's live count reaches received, up to a second.
bool WaitForReceived(const Receiver& receiver, int64_t received) {
    for (int i = 0; i < 100 && receiver.GetCounts().received < received; ++i)
        std::this_thread::sleep_for(10ms);
    return receiver.GetCounts().received >= received;
}

TEST(ReceiverTest, AnInterfaceThatDoesNotExistIsNotOpened) {
    QV_REQUIRE_PRIVATE_NETWORK();
    Receiver receiver;
    EXPECT_FALSE(receiver.Start("qv9"));
    const ReceiveReport report = receiver.Stop();
    EXPECT_EQ(report.outcome, ReceiveOutcome::NotOpened);
    EXPECT_EQ(report.message, "受信インタフェースを開けませんでした。");
    EXPECT_EQ(report.detail, "qv9: No such device");
}

// Only the run asked for is counted; another run's frames, damaged stamps
// and frames without a stamp are counted apart, and frames sent from the
// receiving interface itself are not received.
TEST(ReceiverTest, CountsTheRunAndSetsTheRestApart) {
    QV_REQUIRE_PRIVATE_NETWORK();
    StampedTraffic ours(0xa1);
    StampedTraffic theirs(0xb2);
    Receiver receiver;
    ASSERT_TRUE(
        receiver.Start(kCaptureDevice, ReceiveOptions::OfRun(ours.Run())))
        << receiver.Stop().detail;
    PacketPort sender(kSendDevice, PacketPort::Direction::SendOnly);
    PacketPort back(kCaptureDevice, PacketPort::Direction::SendOnly);
    ASSERT_TRUE(sender.IsOpen() && back.IsOpen()) << sender.GetError() << back.GetError();

    const int64_t before = RealtimeNs();
    for (const uint64_t sequence : {0, 1, 3, 2, 2})
        ASSERT_TRUE(sender.Send(ours.Frame(sequence)));
    ASSERT_TRUE(sender.Send(theirs.Frame(0)));
    std::vector<uint8_t> damaged = ours.Frame(4);
    damaged[damaged.size() - kFrameStampSize + kStampSequenceOffset] ^= 0x01;
    ASSERT_TRUE(sender.Send(damaged));
    std::vector<uint8_t> unstamped = ours.Frame(5);
    unstamped[unstamped.size() - kFrameStampSize] = 0;
    ASSERT_TRUE(sender.Send(unstamped));
    ASSERT_TRUE(back.Send(ours.Frame(6)));
    ASSERT_TRUE(WaitForReceived(receiver, 4));
    const int64_t after = RealtimeNs();
    const ReceiveReport report = receiver.Stop(6);

    EXPECT_EQ(report.outcome, ReceiveOutcome::Completed);
    ASSERT_EQ(report.runs.size(), 1u);
    const ArrivalFigures& run = report.runs[0];
    EXPECT_EQ(run.received, 4);
    EXPECT_EQ(run.lost, 2) << "4 was damaged, 5 not stamped, 6 left from the receiving side";
    EXPECT_EQ(run.duplicated, 1);
    EXPECT_EQ(run.outOfOrder, 1);
    EXPECT_EQ(report.totals.foreign, 2);
    EXPECT_EQ(report.totals.damaged, 1);
    EXPECT_EQ(report.totals.unstamped, 1);
    EXPECT_EQ(report.totals.frames, 8);
    // The kernel's time stamps are on the realtime clock, as the stamps are.
    EXPECT_GT(run.latencyMinNs, 0);
    EXPECT_LT(run.latencyMaxNs, after - before);
    EXPECT_GT(report.ringBytes, 0u);
}

// An interface that goes away: the counts so far, then the reason.
TEST(ReceiverTest, AnInterfaceThatVanishesEndsWithTheCountsSoFar) {
    QV_REQUIRE_PRIVATE_NETWORK();
    std::string why;
    ASSERT_TRUE(AddVethPair("qvx0", "qvx1", why)) << why;
    StampedTraffic traffic(0xc3);
    Receiver receiver;
    ASSERT_TRUE(receiver.Start("qvx1", ReceiveOptions::OfRun(traffic.Run())));
    {
        PacketPort sender("qvx0", PacketPort::Direction::SendOnly);
        for (uint64_t sequence = 0; sequence < 3; ++sequence)
            ASSERT_TRUE(sender.Send(traffic.Frame(sequence)));
    }
    ASSERT_TRUE(WaitForReceived(receiver, 3));
    ASSERT_EQ(std::system("ip link del qvx0"), 0);
    for (int i = 0; i < 100 && !receiver.HasEnded(); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(receiver.HasEnded());
    const ReceiveReport report = receiver.Stop();
    EXPECT_EQ(report.outcome, ReceiveOutcome::InterfaceLost);
    EXPECT_EQ(report.message, "受信中にインタフェースが使えなくなりました。");
    ASSERT_EQ(report.runs.size(), 1u);
    EXPECT_EQ(report.runs[0].received, 3);
}

}  // namespace
