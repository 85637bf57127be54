// quorvelin-cli replay, in a network namespace of its own: what the peer of
// the pair receives is the capture, byte for byte.
#include <gtest/gtest.h>
#include <pcap/pcap.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "CapturedFrames.h"
#include "ChildProcess.h"
#include "NetworkNamespace.h"
#include "SendTestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Frames a replay sends: DIX IPv4/UDP of payloads from 18 bytes up, each a
// different length and source port, so that a frame sent out of place shows.
std::vector<Bytes> TestFrames(size_t count) {
    std::vector<Bytes> frames;
    for (size_t i = 0; i < count; ++i) {
        FrameDefinition def = MakeTestDefinition(1, 0, static_cast<int>(18 + 7 * i));
        def.m_headers.m_udp.m_srcPort = std::to_string(40000 + i);
        frames.push_back(BuiltFrame(def, 0));
    }
    return frames;
}

// A classic pcap whose frame i is stamped stampsMs[i] milliseconds in.
void WriteTimedPcap(const std::string& path, const std::vector<Bytes>& frames,
                    const std::vector<int>& stampsMs) {
    pcap_t* dead = pcap_open_dead(DLT_EN10MB, 262144);
    pcap_dumper_t* dumper = pcap_dump_open(dead, path.c_str());
    ASSERT_NE(dumper, nullptr) << pcap_geterr(dead);
    for (size_t i = 0; i < frames.size(); ++i) {
        pcap_pkthdr header{};
        header.ts.tv_sec = 1700000000 + stampsMs[i] / 1000;
        header.ts.tv_usec = stampsMs[i] % 1000 * 1000;
        header.caplen = header.len = static_cast<bpf_u_int32>(frames[i].size());
        pcap_dump(reinterpret_cast<u_char*>(dumper), &header, frames[i].data());
    }
    pcap_dump_close(dumper);
    pcap_close(dead);
}

bool HasFinalText(const std::string& err, const std::string& figures) {
    return std::regex_match(
        LastLine(err),
        std::regex(figures + " 開始 \\d\\d:\\d\\d:\\d\\d 完了 \\d\\d:\\d\\d:\\d\\d .*"));
}

class ReplayCommandTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& path : m_files)
            unlink(path.c_str());
    }
    std::string TempPath(const std::string& name) {
        m_files.push_back(::testing::TempDir() + "replay_cli_" + std::to_string(getpid()) + "_" +
                          name);
        return m_files.back();
    }
    static std::vector<std::string> Replay(const std::string& capture,
                                           std::vector<std::string> options) {
        std::vector<std::string> args = {QV_CLI_PATH, "replay", capture, "-i", kSendDevice};
        args.insert(args.end(), options.begin(), options.end());
        return args;
    }

    std::vector<std::string> m_files;
};

TEST_F(ReplayCommandTest, SendsTheCapturedFramesByteForByteLoopedAndByRange) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const std::vector<Bytes> frames = TestFrames(5);
    const std::string pcap = TempPath("five.pcap");
    WriteTimedPcap(pcap, frames, {0, 10, 20, 30, 40});
    const std::string pcapng = TempPath("five.pcapng");
    WritePcapng(pcapng, frames);
    const struct {
        const char* what;
        std::string capture;
        std::vector<std::string> options;
        std::vector<size_t> sent;  // indexes into frames, in order
    } cases[] = {
        {"the capture's own timing", pcap, {}, {0, 1, 2, 3, 4}},
        {"three loops back to back",
         pcap,
         {"--topspeed", "--loop", "3"},
         {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4}},
        {"a range twice, faster",
         pcap,
         {"--frames", "2-4", "--loop", "2", "--speed", "4"},
         {1, 2, 3, 1, 2, 3}},
        {"pcapng, to the end", pcapng, {"--frames", "4-", "--topspeed"}, {3, 4}},
        {"one frame", pcapng, {"--frames", "3"}, {2}},
        {"a bit rate, looped",
         pcap,
         {"--rate", "400kbit", "--loop", "2"},
         {0, 1, 2, 3, 4, 0, 1, 2, 3, 4}},
        {"frames a second in bursts, a range",
         pcapng,
         {"--rate", "200", "--burst", "2", "--frames", "2-4", "--wire-overhead"},
         {1, 2, 3}},
    };
    for (const auto& c : cases) {
        FrameCapture capture(kCaptureDevice);
        ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
        const ChildOutcome outcome = RunChild(Replay(c.capture, c.options));
        EXPECT_EQ(outcome.exitCode, 0) << c.what << "\n" << outcome.err;
        EXPECT_TRUE(HasFinalText(outcome.err, std::to_string(c.sent.size()))) << c.what << "\n"
                                                                              << outcome.err;
        std::vector<Bytes> expected;
        for (const size_t i : c.sent)
            expected.push_back(frames[i]);
        EXPECT_EQ(capture.Collect(expected.size()), expected) << c.what;
    }
}

// The capture's gaps are kept (divided by --speed), never shortened; each
// loop starts its timing again. Only lower bounds: a busy machine may be late.
TEST_F(ReplayCommandTest, TheCapturesTimingIsKeptAndEachLoopStartsItAgain) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const std::vector<Bytes> frames = TestFrames(3);
    const std::string pcap = TempPath("timed.pcap");
    // The second frame is stamped before the first: it goes at once, in its place.
    WriteTimedPcap(pcap, frames, {200, 100, 600});
    const struct {
        std::vector<std::string> options;
        std::chrono::milliseconds atLeast;
    } cases[] = {
        {{}, 400ms},
        {{"--speed", "2"}, 200ms},
        {{"--loop", "2"}, 800ms},
    };
    for (const auto& c : cases) {
        FrameCapture capture(kCaptureDevice);
        ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
        const Clock::time_point start = Clock::now();
        const ChildOutcome outcome = RunChild(Replay(pcap, c.options));
        EXPECT_GE(Clock::now() - start, c.atLeast) << c.options.size();
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        const std::vector<Bytes>& got = capture.Collect(c.atLeast > 600ms ? 6 : 3);
        ASSERT_EQ(got.size(), c.atLeast > 600ms ? 6u : 3u);
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], frames[i % 3]) << i;
    }
}

// A bit rate counts each frame at its own length: frames of 60 to 88 bytes
// at 8 kbit/s (1000 bytes a second), three times over, leave the last frame
// due once the 14 frames before it (1022 bytes) have had their second each,
// where frames counted at 60 bytes would be done in 0.84 s. A lower bound,
// and an upper one far from the capture's longest possible frame.
TEST_F(ReplayCommandTest, ABitRateCountsEachFrameAtItsOwnLength) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const std::vector<Bytes> frames = TestFrames(5);
    const std::string pcap = TempPath("lengths.pcap");
    // Stamps an hour apart: the rate, not the capture's time, paces them.
    WriteTimedPcap(pcap, frames, {0, 3600000, 7200000, 10800000, 14400000});
    FrameCapture capture(kCaptureDevice);
    ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
    const Clock::time_point start = Clock::now();
    const ChildOutcome outcome = RunChild(Replay(pcap, {"--rate", "8kbit", "--loop", "3"}));
    const Clock::duration took = Clock::now() - start;
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_GE(took, 1000ms);
    EXPECT_LT(took, 10s);
    EXPECT_EQ(capture.Collect(15).size(), 15u);
}

// What the capture holds up to the trouble is sent and counted; the run then
// ends with status 1 and says why. Frames the interface cannot take are
// refused one by one, the rest still sent.
TEST_F(ReplayCommandTest, TroubleInTheCaptureEndsTheRunAfterTheFramesBefore) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const std::vector<Bytes> frames = TestFrames(4);
    const std::string raw = TempPath("raw.pcap");
    WriteClassicPcap(raw, {Bytes(frames[0].begin() + 14, frames[0].end())}, DLT_RAW);
    const std::string mixed = TempPath("mixed.pcapng");
    WritePcapngInterfaces(mixed, {1, 101},
                          {{0, frames[0]}, {0, frames[1]}, {1, {0x45, 0x00}}, {0, frames[2]}});
    const std::string truncated = TempPath("truncated.pcap");
    WriteClassicPcap(truncated, frames);
    // Cut in the third frame's bytes: after the file header and three record headers.
    const size_t cut = 24 + 3 * 16 + frames[0].size() + frames[1].size() + frames[2].size() / 2;
    ASSERT_EQ(truncate(truncated.c_str(), static_cast<off_t>(cut)), 0);
    const std::string oversize = TempPath("oversize.pcap");
    const Bytes runt(frames[0].begin(), frames[0].begin() + 10);
    Bytes jumbo = frames[3];
    jumbo.resize(1600);
    WriteClassicPcap(oversize, {frames[0], jumbo, frames[1], runt, frames[2]});

    const struct {
        const char* what;
        std::string capture;
        std::vector<std::string> options;
        std::vector<Bytes> sent;
        const char* says;
        const char* finalText;  // nothing: no run began
    } cases[] = {
        {"not Ethernet",
         raw,
         {},
         {},
         "フレーム 1 はイーサネットではありません(リンク種別 RAW)。",
         nullptr},
        {"a frame not Ethernet",
         mixed,
         {"--topspeed"},
         {frames[0], frames[1]},
         "フレーム 3 はイーサネットではありません(リンク種別 RAW)。",
         "2"},
        {"truncated mid-frame",
         truncated,
         {"--topspeed"},
         {frames[0], frames[1]},
         "キャプチャファイルを最後まで読めません。",
         "2"},
        {"no frame in the range",
         oversize,
         {"--frames", "9-"},
         {},
         "フレーム 9 はありません。このキャプチャのフレームは 5 個です。",
         nullptr},
        {"too long and too short",
         oversize,
         {"--topspeed"},
         {frames[0], frames[1], frames[2]},
         "refused 2 of 5 frames: send: Message too long",
         "5"},
    };
    for (const auto& c : cases) {
        FrameCapture capture(kCaptureDevice);
        ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
        const ChildOutcome outcome = RunChild(Replay(c.capture, c.options));
        EXPECT_EQ(outcome.exitCode, 1) << c.what << "\n" << outcome.err;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << c.what << "\n" << outcome.err;
        if (c.finalText != nullptr) {
            EXPECT_TRUE(HasFinalText(outcome.err, c.finalText)) << c.what << "\n" << outcome.err;
        }
        EXPECT_EQ(capture.Collect(c.sent.size(), 2s), c.sent) << c.what;
    }
}

// The file is cut short while it is sent (a truncated file, removed media):
// what was read is sent and counted, then the run ends with status 1. The
// reader takes 256 KiB at a time, so it meets the new end a while after the
// start: 400 frames of 1000 bytes, 10 ms apart.
TEST_F(ReplayCommandTest, ACaptureCutShortWhileItIsSentEndsTheRunThere) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const Bytes frame = BuiltFrame(MakeTestDefinition(1, 0, 958), 0);
    const std::vector<Bytes> frames(400, frame);
    std::vector<int> stampsMs;
    for (int i = 0; i < 400; ++i)
        stampsMs.push_back(10 * i);
    const std::string pcap = TempPath("shrinking.pcap");
    WriteTimedPcap(pcap, frames, stampsMs);
    FrameCapture capture(kCaptureDevice, 2048);  // room for every frame sent
    ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
    ChildProcess child(Replay(pcap, {}));
    ASSERT_TRUE(capture.WaitFor(1));
    ASSERT_EQ(truncate(pcap.c_str(), 100000), 0);
    const ChildOutcome outcome = child.Finish();
    EXPECT_EQ(outcome.exitCode, 1) << outcome.err;
    EXPECT_NE(outcome.err.find("キャプチャファイルを最後まで読めません。"), std::string::npos)
        << outcome.err;
    const size_t sent = std::strtoul(LastLine(outcome.err).c_str(), nullptr, 10);
    EXPECT_GT(sent, 0u);
    EXPECT_LT(sent, 400u);
    EXPECT_EQ(capture.Collect(sent, 2s).size(), sent);
}

// A share of a link that reports no speed (a loopback) sends nothing: a
// refusal, status 1, as send's.
TEST_F(ReplayCommandTest, AShareOfALinkWithoutSpeedIsRefused) {
    const std::string capture = TempPath("share.pcap");
    WriteClassicPcap(capture, TestFrames(1));
    const ChildOutcome outcome =
        RunChild({QV_CLI_PATH, "replay", capture, "-i", "lo", "--rate", "25%"});
    EXPECT_EQ(outcome.exitCode, 1) << outcome.err;
    EXPECT_NE(outcome.err.find("lo はリンク速度を報告しないため"), std::string::npos)
        << outcome.err;
}

TEST_F(ReplayCommandTest, UsageErrorsExitWithTwo) {
    const struct {
        std::vector<std::string> options;
        const char* says;
    } cases[] = {
        {{"--frames", "0-3"}, "--frames needs frame numbers"},
        {{"--frames", "4-2"}, "--frames needs frame numbers"},
        {{"--frames", "two"}, "--frames needs frame numbers"},
        {{"--speed", "0"}, "--speed needs a factor above 0, not '0'"},
        {{"--speed", "-2"}, "--speed needs a factor above 0"},
        {{"--loop", "-1"}, "--loop needs a number of times of 0 or more, not '-1'"},
        {{"--speed", "2", "--topspeed"}, "--speed and --topspeed may not be given together"},
        // The rate's own errors are send's.
        {{"--rate", "0"}, "--rate needs a rate such as 10000"},
        {{"--rate=-10Mbit"}, "--rate needs a rate such as"},
        {{"--rate", "10furlongs"}, "not '10furlongs'"},
        {{"--rate", "10Mbit", "--burst", "0"}, "--burst needs a number of frames of 1 or more"},
        {{"--rate", "10Mbit", "--topspeed"}, "--rate may not be given with --speed or --topspeed"},
        {{"--rate", "100", "--speed", "2"}, "--rate may not be given with --speed or --topspeed"},
        {{"--burst", "4"}, "--burst and --wire-overhead need --rate"},
        {{"--wire-overhead"}, "--burst and --wire-overhead need --rate"},
    };
    const std::string capture = TempPath("any.pcap");
    WriteClassicPcap(capture, TestFrames(1));
    for (const auto& c : cases) {
        const ChildOutcome outcome = RunChild(Replay(capture, c.options));
        EXPECT_EQ(outcome.exitCode, 2) << c.says;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
    }
}

}  // namespace
