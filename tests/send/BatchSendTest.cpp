// Runs at interval 0, where frames leave in batches, checked on the peer end
// of the pair: what arrived, how many, and how a run ends when the interface
// goes away.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "BatchSender.h"
#include "FrameSlots.h"
#include "NetworkNamespace.h"
#include "SendMessages.h"
#include "SendTestSupport.h"
#include "SendWorker.h"

namespace {

using namespace std::chrono_literals;

// Frames the peer end took in, kept or dropped: what left the sending end.
// (/proc/net/dev is the namespace's own; /sys/class/net is the mount's.)
int64_t FramesArrived(const char* device) {
    std::ifstream in("/proc/net/dev");
    const std::string name = std::string(device) + ":";
    for (std::string word; in >> word;) {
        if (word != name)
            continue;
        int64_t bytes = 0, packets = 0, errors = 0, dropped = 0;
        in >> bytes >> packets >> errors >> dropped;
        return packets + dropped;
    }
    return -1;
}

// Waits until the run has sent at least frames, or has ended.
void WaitForFrames(const SendWorker& worker, int64_t frames) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (worker.IsSending() && worker.GetProgress().GetFramesSent() < frames &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
}

class BatchSendTest : public ::testing::Test {
protected:
    void SetUp() override { QV_REQUIRE_PRIVATE_NETWORK(); }

    SendResult Run(const FrameDefinition& def, const std::string& device = kSendDevice) {
        EXPECT_TRUE(m_worker.Start(def, device, m_sink));
        return m_worker.Wait().value_or(SendResult{});
    }

    SendWorker m_worker;
    RecordingSink m_sink;
};

// Stepped definitions in the documentation ranges; the source port tells
// the frame index of what arrives, since the peer may drop frames.
TEST_F(BatchSendTest, EveryFrameThatArrivesIsTheFrameOfItsIndex) {
    struct Case {
        const char* what;
        size_t sourcePortAt;
        std::function<void(FrameDefinition&)> change;
    };
    const Case cases[] = {
        {"IPv4/UDP, addresses and ports", 14 + 20,
         [](FrameDefinition& d) {
             d.m_headers.m_ip.m_srcAddr = 0xC6120001;  // 198.18.0.1
             d.m_headers.m_ip.m_dstAddr = 0xC6130001;  // 198.19.0.1
             d.m_headers.m_ip.m_srcIncrement = 1;
             d.m_headers.m_ip.m_dstIncrement = 3;
             d.m_headers.m_udp.m_srcIncrement = 1;
             d.m_headers.m_udp.m_dstIncrement = -1;
         }},
        {"IPv6/TCP, ports", 14 + 40,
         [](FrameDefinition& d) {
             d.m_networkLayer = Ipv6;
             d.m_transportLayer = Tcp;
             d.m_headers.m_ip6.m_srcAddr = "2001:db8::1";
             d.m_headers.m_ip6.m_dstAddr = "2001:db8::2";
             d.m_headers.m_tcp.m_srcIncrement = 1;
             d.m_headers.m_tcp.m_dstIncrement = 2;
         }},
        {"802.3 with a tag, IPv4/UDP", 22 + 4 + 20,
         [](FrameDefinition& d) {
             d.m_headers.m_mac.m_format = Ieee8023;
             d.m_headers.m_mac.m_tagged = 1;
             d.m_headers.m_ip.m_srcAddr = 0xC0000201;  // 192.0.2.1
             d.m_headers.m_ip.m_dstAddr = 0xCB007101;  // 203.0.113.1
             d.m_headers.m_ip.m_dstIncrement = 1;
             d.m_headers.m_udp.m_srcIncrement = 1;
         }},
    };
    constexpr int kFrames = 3000;
    for (const Case& c : cases) {
        FrameCapture capture(kCaptureDevice);
        ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
        FrameDefinition def = MakeTestDefinition(kFrames, 0);
        c.change(def);
        const SendResult result = Run(def);
        ASSERT_EQ(result.framesSent, kFrames) << c.what;
        EXPECT_EQ(result.framesRefused, 0) << c.what;

        const std::vector<Bytes>& frames = capture.Collect(kFrames, 2s);
        ASSERT_FALSE(frames.empty()) << c.what;
        for (const Bytes& frame : frames) {
            const size_t at = c.sourcePortAt;
            ASSERT_GT(frame.size(), at + 1) << c.what;
            const int index = (frame[at] << 8 | frame[at + 1]) - 1024;
            ASSERT_GE(index, 0) << c.what;
            ASSERT_LT(index, kFrames) << c.what;
            ASSERT_EQ(frame, BuiltFrame(def, index)) << c.what << ", frame " << index;
        }
    }
}

TEST_F(BatchSendTest, TheCountIsExactAndAStopEndsTheRunWithinABatch) {
    const int64_t before = FramesArrived(kCaptureDevice);
    const SendResult counted = Run(MakeTestDefinition(1000, 0));  // not a whole number of batches
    EXPECT_EQ(counted.outcome, SendOutcome::Completed);
    EXPECT_EQ(counted.framesSent, 1000);
    EXPECT_EQ(FramesArrived(kCaptureDevice) - before, 1000);

    const int64_t beforeStop = FramesArrived(kCaptureDevice);
    ASSERT_TRUE(m_worker.Start(MakeTestDefinition(0, 0), kSendDevice, m_sink));
    WaitForFrames(m_worker, 5000);
    m_worker.Stop();
    const SendResult stopped = m_worker.Wait().value();
    EXPECT_EQ(stopped.outcome, SendOutcome::Stopped);
    EXPECT_GE(stopped.framesSent, 5000);
    // Every frame counted left, and no frame left uncounted.
    EXPECT_EQ(FramesArrived(kCaptureDevice) - beforeStop, stopped.framesSent);
    EXPECT_EQ(m_worker.GetProgress().GetFramesSent(), stopped.framesSent);
}

TEST_F(BatchSendTest, RefusedFramesInBatchesAreCountedAsOneByOne) {
    // Longer than the pair's MTU: every one is refused, and the run goes on.
    const SendResult result = Run(MakeTestDefinition(600, 0, 1600));
    EXPECT_EQ(result.outcome, SendOutcome::Completed);
    EXPECT_EQ(result.framesSent, 600);
    EXPECT_EQ(result.framesRefused, 600);
    EXPECT_EQ(result.firstRefusal, "send: Message too long");
    EXPECT_NE(result.progressText.find("送信失敗 600"), std::string::npos) << result.progressText;
}

// The ring takes the frames the interface takes (MTU 1500: 1514 bytes with
// the Ethernet header); a longer one goes where each refusal is told.
TEST_F(BatchSendTest, TheRingTakesTheFramesTheInterfaceTakes) {
    struct Case {
        int payloadLength;  // after 42 bytes of headers
        bool ring;
    };
    for (const Case c : {Case{18, true}, Case{1472, true}, Case{1473, false}}) {
        char error[PCAP_ERRBUF_SIZE] = "";
        pcap_t* handle = pcap_open_live(kSendDevice, 65535, 1, 1000, error);
        ASSERT_NE(handle, nullptr) << error;
        FrameDefinition def = MakeTestDefinition(0, 0, c.payloadLength);
        FrameSlots slots(def, 256, m_sink);
        BatchSender sender;
        std::string why;
        ASSERT_TRUE(sender.Open(handle, slots, why)) << why;
        EXPECT_EQ(sender.UsesRing(), c.ring) << c.payloadLength;

        const int64_t before = FramesArrived(kCaptureDevice);
        const BatchSender::Outcome sent = sender.Send(slots, 0, 256);
        EXPECT_EQ(sent.handed, 256u) << c.payloadLength;
        EXPECT_EQ(sent.refused, c.ring ? 0u : 256u) << c.payloadLength;
        EXPECT_EQ(FramesArrived(kCaptureDevice) - before, c.ring ? 256 : 0) << c.payloadLength;
        pcap_close(handle);
    }
}

// The "any" pseudo-device opens but has no raw Ethernet socket to batch on.
TEST_F(BatchSendTest, WithoutABatchingSocketTheRunGoesFrameByFrameAndSaysSoOnce) {
    const SendResult result = Run(MakeTestDefinition(3, 0), "any");
    const std::string notice = m_worker.GetProgress().GetNotice();
    EXPECT_EQ(notice.rfind(FrameByFrameNotice(""), 0), 0u) << notice;
    EXPECT_EQ(result.outcome, SendOutcome::Completed);
    EXPECT_EQ(result.framesSent, 3);
    EXPECT_EQ(result.framesRefused, 3);  // libpcap cannot send on it either
    EXPECT_NE(result.progressText.find("送信失敗 3"), std::string::npos) << result.progressText;
    EXPECT_TRUE(m_sink.messages.empty());
}

// Pacing by rate: frames come one deadline apart, whatever the interval; a
// stop that cuts pauses short cuts the wait for the next deadline too.
TEST_F(BatchSendTest, ARateTakesThePlaceOfTheInterval) {
    using Clock = std::chrono::steady_clock;
    FrameCapture capture(kCaptureDevice);
    ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
    FrameDefinition def = MakeTestDefinition(21, 2000);
    def.m_rate.m_rate = "200";
    const Clock::time_point start = Clock::now();
    ASSERT_TRUE(m_worker.Start(def, kSendDevice, m_sink));
    const SendResult paced = m_worker.Wait().value();
    const auto took = Clock::now() - start;
    EXPECT_EQ(paced.framesSent, 21);
    EXPECT_GE(took, 100ms);  // 20 gaps of 5 ms
    EXPECT_LT(took, 20s) << "the 2 s interval was not replaced";
    EXPECT_EQ(capture.Collect(21).size(), 21u);

    SendWorker slow;
    def = MakeTestDefinition(0, 0);
    def.m_rate.m_rate = "0.01";  // one frame, then 100 s to the next
    ASSERT_TRUE(slow.Start(def, kSendDevice, m_sink));
    WaitForFrames(slow, 1);
    slow.StopNow();
    const SendResult stopped = slow.Wait().value();
    EXPECT_EQ(stopped.outcome, SendOutcome::Stopped);
    EXPECT_EQ(stopped.framesSent, 1);
}

// A bit rate in bursts: 60-byte frames at 48 kbit/s are 100 a second, sent
// five at a time every 50 ms, the last alone at 100 ms; a rate beyond the
// machine is said at the end.
TEST_F(BatchSendTest, ABitRateInBurstsAndARateNotReached) {
    using Clock = std::chrono::steady_clock;
    FrameCapture capture(kCaptureDevice);
    ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
    FrameDefinition def = MakeTestDefinition(11, 0);
    def.m_rate.m_rate = "48kbit";
    def.m_rate.m_burst = 5;
    const Clock::time_point start = Clock::now();
    ASSERT_TRUE(m_worker.Start(def, kSendDevice, m_sink));
    const SendResult paced = m_worker.Wait().value();
    const auto took = Clock::now() - start;
    EXPECT_EQ(paced.framesSent, 11);
    EXPECT_GE(took, 100ms);  // the third burst, of one frame, is due at 100 ms
    EXPECT_LT(took, 1s);
    EXPECT_EQ(capture.Collect(11).size(), 11u);

    def = MakeTestDefinition(20000, 0);
    def.m_rate.m_rate = "1000000000";
    ASSERT_TRUE(m_worker.Start(def, kSendDevice, m_sink));
    const SendResult fast = m_worker.Wait().value();
    EXPECT_EQ(fast.framesSent, 20000);
    EXPECT_NE(fast.progressText.find("レート未達 (指定 1000000000、実績 "), std::string::npos)
        << fast.progressText;
}

TEST_F(BatchSendTest, ARunWhoseInterfaceGoesAwayEndsByItself) {
    struct Case {
        const char* what;
        int intervalMs;
        const char* command;  // what happens to the interface
    };
    // A deleted interface goes down first: either reason may come first.
    const Case cases[] = {
        {"deleted, in batches", 0, "ip link del qv4"},
        {"deleted, frame by frame", 1, "ip link del qv4"},
        {"taken down, in batches", 0, "ip link set qv4 down"},
        {"taken down, frame by frame", 1, "ip link set qv4 down"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(
            std::system("ip link del qv4 2>/dev/null; ip link add qv4 type veth peer name qv5 "
                        "&& ip link set qv4 up && ip link set qv5 up"),
            0);
        SendWorker worker;
        ASSERT_TRUE(worker.Start(MakeTestDefinition(0, c.intervalMs), "qv4", m_sink));
        WaitForFrames(worker, 20);
        ASSERT_EQ(std::system(c.command), 0);
        // A run that spins on refused frames would go on: stop it after a while.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (worker.IsSending() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        EXPECT_FALSE(worker.IsSending()) << c.what << ": the run did not end by itself";
        worker.StopNow();
        const SendResult result = worker.Wait().value();
        EXPECT_EQ(result.outcome, SendOutcome::InterfaceLost) << c.what;
        EXPECT_EQ(result.message, InterfaceLostMessage()) << c.what;
        EXPECT_TRUE(result.detail == "No such device or address" ||
                    result.detail == "No such device" || result.detail == "Network is down")
            << c.what << ": " << result.detail;
        EXPECT_GE(result.framesSent, 20) << c.what;
        // The frame that found the interface gone, after any the going
        // interface merely refused (a stopped queue).
        EXPECT_GE(result.framesRefused, 1) << c.what;
        EXPECT_NE(result.progressText.find("送信失敗 " + std::to_string(result.framesRefused)),
                  std::string::npos)
            << result.progressText;
    }
    std::system("ip link del qv4 2>/dev/null");
}

}  // namespace
