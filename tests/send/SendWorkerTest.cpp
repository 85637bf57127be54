#include "SendWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <regex>
#include <thread>

#include "NetworkNamespace.h"
#include "SendTestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const std::regex kTime("\\d\\d:\\d\\d:\\d\\d");

bool Matches(const std::string& text, const std::string& pattern) {
    return std::regex_match(text, std::regex(std::regex_replace(pattern, std::regex("hh:mm:ss"),
                                                                "\\d\\d:\\d\\d:\\d\\d")));
}

class SendWorkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        QV_REQUIRE_PRIVATE_NETWORK();
        m_capture = std::make_unique<FrameCapture>(kCaptureDevice);
        ASSERT_TRUE(m_capture->IsOpen()) << m_capture->GetError();
    }

    // Runs to the end on the worker and returns how it ended.
    SendResult Run(const FrameDefinition& def, const std::string& device = kSendDevice) {
        EXPECT_TRUE(m_worker.Start(def, device, m_sink));
        const std::optional<SendResult> result = m_worker.Wait();
        EXPECT_TRUE(result);
        return result.value_or(SendResult{});
    }

    SendWorker m_worker;
    RecordingSink m_sink;
    std::unique_ptr<FrameCapture> m_capture;
};

TEST_F(SendWorkerTest, ACountedRunSendsTheSnapshotTakenAtStart) {
    FrameDefinition def = MakeTestDefinition(3, 0);
    const Bytes expected = BuiltFrame(def, 0);
    std::atomic<int> finishedCalls{0};
    SendResult finished;
    ASSERT_TRUE(m_worker.Start(def, kSendDevice, m_sink, [&](const SendResult& result) {
        finished = result;
        ++finishedCalls;
    }));
    def.m_headers.m_payload.m_length = "40";  // an edit during the run changes nothing
    def.m_headers.m_payload.ConvertToBytes();
    const SendResult result = m_worker.Wait().value();

    const std::vector<Bytes>& frames = m_capture->Collect(3);
    ASSERT_EQ(frames.size(), 3u);
    for (const Bytes& frame : frames)
        EXPECT_EQ(frame, expected);
    EXPECT_EQ(result.outcome, SendOutcome::Completed);
    EXPECT_EQ(result.framesSent, 3);
    EXPECT_EQ(result.framesRefused, 0);
    EXPECT_TRUE(Matches(result.progressText, "3/3 開始 hh:mm:ss 完了 hh:mm:ss "))
        << result.progressText;
    EXPECT_EQ(m_worker.GetProgress().GetText(), result.progressText);
    EXPECT_EQ(finishedCalls.load(), 1);
    EXPECT_EQ(finished.framesSent, 3);
    EXPECT_FALSE(m_worker.IsSending());
    EXPECT_TRUE(m_sink.messages.empty());
}

TEST_F(SendWorkerTest, ASteppedRunSendsFrameIndexesInOrderWithValidChecksums) {
    FrameDefinition def = MakeTestDefinition(6, 0);
    def.m_headers.m_ip.m_srcIncrement = 1;
    def.m_headers.m_ip.m_dstIncrement = -1;
    def.m_headers.m_udp.m_srcIncrement = 1;
    const SendResult result = Run(def);
    EXPECT_EQ(result.framesSent, 6);

    const std::vector<Bytes>& frames = m_capture->Collect(6);
    ASSERT_EQ(frames.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const Bytes& frame = frames[static_cast<size_t>(i)];
        EXPECT_EQ(frame, BuiltFrame(def, i)) << "frame " << i;
        EXPECT_EQ(frame[29], 1 + i) << "source address steps";
        EXPECT_EQ(frame[33], 100 - i) << "destination address steps";
        EXPECT_EQ(frame[34] << 8 | frame[35], 1024 + i) << "source port steps";
        EXPECT_TRUE(Ipv4ChecksumValid(frame)) << "frame " << i;
        EXPECT_TRUE(UdpChecksumValid(frame)) << "frame " << i;
    }
}

// Back to back without a count: rebuilt per frame, in frame index order.
TEST_F(SendWorkerTest, ASteppedRunWithoutACountStopsInOrder) {
    FrameDefinition def = MakeTestDefinition(0, 0);
    def.m_headers.m_udp.m_srcIncrement = 1;
    ASSERT_TRUE(m_worker.Start(def, kSendDevice, m_sink));
    ASSERT_TRUE(m_capture->WaitFor(300));
    m_worker.Stop();
    const SendResult result = m_worker.Wait().value();
    EXPECT_EQ(result.outcome, SendOutcome::Stopped);
    EXPECT_GE(result.framesSent, 300);

    // The peer drops frames when it falls behind, so only the order is
    // checked. The source port wraps every 65536 frames, which a fast run
    // passes before it sees the stop: each frame is taken as the first after
    // the previous one with its port (frames 65536 apart are the same bytes).
    int64_t previous = -1;
    for (const Bytes& frame : m_capture->Collect(0)) {
        const int64_t sincePrevious = ((frame[34] << 8 | frame[35]) - 1024 - previous - 1) & 0xFFFF;
        const int64_t index = previous + 1 + sincePrevious;
        ASSERT_LT(index, result.framesSent);
        EXPECT_EQ(frame, BuiltFrame(def, static_cast<int>(index)));
        previous = index;
    }
}

TEST_F(SendWorkerTest, ANegativeCountSendsOneFrame) {
    const SendResult result = Run(MakeTestDefinition(-4, 0));
    EXPECT_EQ(m_capture->Collect(1).size(), 1u);
    EXPECT_EQ(result.framesSent, 1);
    EXPECT_TRUE(Matches(result.progressText, "1/-4 開始 hh:mm:ss 完了 hh:mm:ss "));
}

TEST_F(SendWorkerTest, ARunWithoutACountGoesOnUntilStopped) {
    // A little pacing keeps the peer's receive queue from dropping frames.
    ASSERT_TRUE(m_worker.Start(MakeTestDefinition(0, 1), kSendDevice, m_sink));
    ASSERT_TRUE(m_capture->WaitFor(20));
    const std::optional<std::string> running = m_worker.GetProgress().GetText();
    ASSERT_TRUE(running);
    EXPECT_TRUE(Matches(*running, "\\d+ 開始 hh:mm:ss")) << *running;
    EXPECT_TRUE(m_worker.IsSending());
    m_worker.Stop();
    const SendResult result = m_worker.Wait().value();

    EXPECT_EQ(result.outcome, SendOutcome::Stopped);
    EXPECT_GE(result.framesSent, 20);
    EXPECT_TRUE(Matches(result.progressText,
                        std::to_string(result.framesSent) + " 開始 hh:mm:ss 完了 hh:mm:ss "))
        << result.progressText;
    EXPECT_EQ(m_capture->Collect(static_cast<size_t>(result.framesSent)).size(),
              static_cast<size_t>(result.framesSent));
}

TEST_F(SendWorkerTest, AStopDuringAPauseTakesEffectWhenThePauseHasRunOut) {
    constexpr int kIntervalMs = 300;
    const Clock::time_point start = Clock::now();
    ASSERT_TRUE(m_worker.Start(MakeTestDefinition(0, kIntervalMs), kSendDevice, m_sink));
    ASSERT_TRUE(m_capture->WaitFor(1));
    m_worker.Stop();
    const SendResult result = m_worker.Wait().value();
    EXPECT_GE(Clock::now() - start, milliseconds(kIntervalMs));
    EXPECT_EQ(result.outcome, SendOutcome::Stopped);
    EXPECT_EQ(result.framesSent, 1);
    EXPECT_EQ(m_capture->Collect(1).size(), 1u);
}

TEST_F(SendWorkerTest, StopNowCutsALongPauseShort) {
    ASSERT_TRUE(m_worker.Start(MakeTestDefinition(0, 600000), kSendDevice, m_sink));
    ASSERT_TRUE(m_capture->WaitFor(1));
    const Clock::time_point stopped = Clock::now();
    m_worker.StopNow();
    const SendResult result = m_worker.Wait().value();
    EXPECT_LT(Clock::now() - stopped, std::chrono::seconds(5));
    EXPECT_EQ(result.outcome, SendOutcome::Stopped);
    EXPECT_EQ(result.framesSent, 1);
}

TEST_F(SendWorkerTest, AStopRequestFromBeforeARunDoesNotStopIt) {
    m_worker.Stop();  // no run in progress: a confirmation box that outlived its run
    const SendResult result = Run(MakeTestDefinition(2, 0));
    EXPECT_EQ(result.outcome, SendOutcome::Completed);
    EXPECT_EQ(result.framesSent, 2);
}

TEST_F(SendWorkerTest, AStopBeforeTheFirstFrameLeavesTheEndTextAlone) {
    FrameDefinition def = MakeTestDefinition(5, 0);
    StopEvent stop;
    SendProgress progress;
    stop.Signal();
    const SendResult result = RunSend(def, kSendDevice, stop, progress, m_sink);
    EXPECT_EQ(result.outcome, SendOutcome::Stopped);
    EXPECT_EQ(result.framesSent, 0);
    EXPECT_TRUE(Matches(result.progressText, " 完了 hh:mm:ss ")) << result.progressText;
    EXPECT_TRUE(m_capture->Collect(0).empty());
}

TEST_F(SendWorkerTest, PacingHonoursTheInterval) {
    constexpr int kIntervalMs = 80;
    const Clock::time_point start = Clock::now();
    const SendResult result = Run(MakeTestDefinition(4, kIntervalMs));
    // Three pauses: none after the last frame.
    EXPECT_GE(Clock::now() - start, milliseconds(3 * kIntervalMs));
    EXPECT_EQ(result.framesSent, 4);
    EXPECT_EQ(m_capture->Collect(4).size(), 4u);
}

TEST_F(SendWorkerTest, RunsThatSendNothing) {
    struct Case {
        const char* what;
        int intervalMs;
        const char* device;
        SendOutcome outcome;
        const char* message;
        const char* rate = "";
        int burst = 1;
    };
    const Case cases[] = {
        {"no interface chosen", 0, "", SendOutcome::OpenFailed,
         "Winpcapのオープンに失敗しました。"},
        {"an interface that is gone", 0, "qv9", SendOutcome::OpenFailed,
         "Winpcapのオープンに失敗しました。"},
        {"a negative interval", -1, kSendDevice, SendOutcome::IntervalRefused,
         "送信間隔には0以上の値を指定してください。"},
        {"a share of a link that reports no speed", 0, "lo", SendOutcome::RateRefused,
         "lo はリンク速度を報告しないため、リンク速度に対する割合 (25%) では送信できません。",
         "25%"},
        {"a rate that does not read", 0, kSendDevice, SendOutcome::RateRefused,
         "送信レート「10Mbps」(バースト 1) は使えません。レートは 10000、10Mbit、25% "
         "のように、バーストは 1 以上で指定してください。",
         "10Mbps"},
        {"a burst of none", 0, kSendDevice, SendOutcome::RateRefused,
         "送信レート「100」(バースト 0) は使えません。レートは 10000、10Mbit、25% "
         "のように、バーストは 1 以上で指定してください。",
         "100", 0},
    };
    for (const Case& c : cases) {
        SendWorker worker;
        FrameDefinition def = MakeTestDefinition(3, c.intervalMs);
        def.m_rate.m_rate = c.rate;
        def.m_rate.m_burst = c.burst;
        ASSERT_TRUE(worker.Start(def, c.device, m_sink));
        const SendResult result = worker.Wait().value();
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_TRUE(result.Failed()) << c.what;
        EXPECT_EQ(result.message, c.message) << c.what;
        EXPECT_EQ(result.framesSent, 0) << c.what;
        // The progress text is left as it was.
        EXPECT_FALSE(worker.GetProgress().GetText()) << c.what;
        EXPECT_FALSE(worker.IsSending()) << c.what;
        if (c.outcome == SendOutcome::OpenFailed) {
            EXPECT_NE(result.detail.find("No such device"), std::string::npos) << result.detail;
        }
    }
    EXPECT_TRUE(m_capture->Collect(0).empty());
}

// A payload typed behind Ethernet alone has no room once IPv4/UDP is chosen.
TEST_F(SendWorkerTest, AFrameBeyondTheLargestIsRefusedBeforeAnythingOpens) {
    FrameDefinition def = MakeTestDefinition(3, 0, 262130);
    def.m_networkLayer = Other;
    ASSERT_EQ(def.GetFrameLength(), 262144);
    def.m_networkLayer = Ipv4;
    SendWorker worker;
    ASSERT_TRUE(worker.Start(def, "", m_sink));
    const SendResult result = worker.Wait().value();
    EXPECT_EQ(result.outcome, SendOutcome::FrameTooLong);
    EXPECT_TRUE(result.Failed());
    EXPECT_EQ(result.message,
              "ペイロード長が大きすぎます。フレームが262144オクテットを超えないよう、"
              "0から262102の範囲で指定してください。");
    EXPECT_EQ(result.framesSent, 0);
}

TEST_F(SendWorkerTest, RefusedFramesAreCountedAndReported) {
    // Longer than the pair's MTU: the kernel refuses every one.
    const SendResult result = Run(MakeTestDefinition(3, 0, 1600));
    EXPECT_EQ(result.outcome, SendOutcome::Completed);
    EXPECT_EQ(result.framesSent, 3);
    EXPECT_EQ(result.framesRefused, 3);
    EXPECT_NE(result.firstRefusal.find("Message too long"), std::string::npos)
        << result.firstRefusal;
    EXPECT_TRUE(Matches(result.progressText, "3/3 開始 hh:mm:ss 完了 hh:mm:ss 送信失敗 3"))
        << result.progressText;
    EXPECT_TRUE(m_capture->Collect(0).empty());
}

TEST_F(SendWorkerTest, ARunReportsEachDistinctMessageOnce) {
    FrameDefinition def = MakeTestDefinition(20, 0);
    def.m_networkLayer = Ipv6;
    def.m_headers.m_ip6.m_srcAddr = "2001::zz";
    def.m_headers.m_ip6.m_dstAddr = "::1::2";
    def.m_headers.m_udp.m_srcIncrement = 1;  // rebuilt for every frame
    const SendResult first = Run(def);
    EXPECT_EQ(first.framesSent, 20);
    EXPECT_EQ(m_sink.messages.size(), 2u);
    EXPECT_NE(m_sink.messages[0], m_sink.messages[1]);
    // The next run tells the user again.
    Run(def);
    EXPECT_EQ(m_sink.messages.size(), 4u);
}

TEST_F(SendWorkerTest, OnlyOneRunAtATime) {
    ASSERT_TRUE(m_worker.Start(MakeTestDefinition(0, 1000), kSendDevice, m_sink));
    EXPECT_FALSE(m_worker.Start(MakeTestDefinition(1, 0), kSendDevice, m_sink));
    m_worker.StopNow();
    EXPECT_EQ(m_worker.Wait()->outcome, SendOutcome::Stopped);
}

}  // namespace
