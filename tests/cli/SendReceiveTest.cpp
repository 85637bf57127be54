// send and batch with --receive in the test's network namespace: the run's
// stamped frames counted on the receiving interface, through a relay that
// drops, duplicates, reorders and delays them by its rules, or straight
// from one end of a veth pair to the other.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "BatchListFile.h"
#include "ChildProcess.h"
#include "DefinitionFile.h"
#include "FrameCapture.h"
#include "JsonLines.h"
#include "NetworkNamespace.h"
#include "Relay.h"
#include "SendTestSupport.h"

namespace {

using namespace std::chrono_literals;

class SendReceiveTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& path : m_files)
            unlink(path.c_str());
    }

    std::string Save(const std::string& name, FrameDefinition def) {
        m_files.push_back(::testing::TempDir() + "send_receive_" + std::to_string(getpid()) +
                          "_" + name);
        EXPECT_TRUE(SaveDefinitionFile(m_files.back(), def).ok);
        return m_files.back();
    }

    std::string SaveList(const std::string& name, const std::vector<std::string>& files) {
        std::vector<BatchLine> lines;
        for (const std::string& path : files)
            lines.push_back({path.substr(path.rfind('/') + 1), path, "0"});
        m_files.push_back(::testing::TempDir() + "send_receive_" + std::to_string(getpid()) +
                          "_" + name);
        EXPECT_TRUE(SaveBatchList(m_files.back(), lines).ok);
        return m_files.back();
    }

    static ChildOutcome Cli(std::vector<std::string> args) {
        args.insert(args.begin(), QV_CLI_PATH);
        return ChildProcess(args).Finish(60s);
    }

    // The one object of type in out.
    static nlohmann::json ObjectOf(const std::string& out, const char* type) {
        for (const nlohmann::json& object : ParseJsonLines(out)) {
            if (object["type"] == type)
                return object;
        }
        ADD_FAILURE() << "no " << type << " in " << out;
        return {};
    }

    std::vector<std::string> m_files;
};

TEST_F(SendReceiveTest, TheReportAgreesWithTheRelayExactly) {
    QV_REQUIRE_PRIVATE_NETWORK();
    std::string why;
    ASSERT_TRUE(AddVethPair("qva", "qvb", why)) << why;
    ASSERT_TRUE(AddVethPair("qvc", "qvd", why)) << why;
    Relay relay("qvb", "qvc", RelayRules{});
    ASSERT_TRUE(relay.IsOpen()) << relay.GetError();

    // A rate the relay keeps up with, and a wait for what it still holds: a
    // frame it missed would be a loss the report counts and the relay does
    // not.
    const std::string file = Save("relayed.qvf", MakeTestDefinition(20000, 0, 40));
    const ChildOutcome outcome = Cli({"send", file, "-i", "qva", "--receive", "qvd", "--rate",
                                      "10000", "--receive-wait", "3000", "--json"});
    relay.Stop();
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;

    const RelayTally& tally = relay.Tally();
    ASSERT_EQ(relay.SocketDrops(), 0);
    ASSERT_EQ(tally.received, 20000);
    EXPECT_EQ(tally.dropped, 20000 / 97);
    EXPECT_EQ(tally.duplicated, 20000 / 1009);
    EXPECT_GT(tally.reordered, 0);
    const nlohmann::json report = ObjectOf(outcome.out, "receive");
    ASSERT_EQ(report["socketDrops"], 0);
    EXPECT_EQ(report["sent"], 20000);
    EXPECT_EQ(report["received"], tally.received - tally.dropped);
    EXPECT_EQ(report["lost"], tally.dropped);
    EXPECT_EQ(report["duplicated"], tally.duplicated);
    EXPECT_EQ(report["outOfOrder"], tally.reordered);
    EXPECT_EQ(report["foreign"], 0);
    EXPECT_EQ(report["run"].get<std::string>().size(), 16u);
    // Delayed frames spent 5 ms in the relay.
    EXPECT_GE(report["latencyMaxNs"], 5'000'000);
    EXPECT_GT(report["latencyMinNs"], 0);
    EXPECT_LE(report["latencyMedianNs"], report["latency99Ns"]);
}

TEST_F(SendReceiveTest, ABatchReportsEachRowAndTheSum) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const std::string first = Save("first.qvf", MakeTestDefinition(300, 0, 32));
    const std::string second = Save("second.qvf", MakeTestDefinition(200, 0, 100));
    const std::string list = SaveList("rows.qvl", {first, second});
    const ChildOutcome outcome = Cli({"batch", list, "-i", kSendDevice, "--receive",
                                      kCaptureDevice, "--receive-wait", "200", "--json"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;

    std::vector<nlohmann::json> rows;
    for (const nlohmann::json& object : ParseJsonLines(outcome.out)) {
        if (object["type"] == "receive")
            rows.push_back(object);
    }
    ASSERT_EQ(rows.size(), 2u) << outcome.out;
    EXPECT_NE(rows[0]["run"], rows[1]["run"]) << "each row is a run of its own";
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(rows[row]["row"], row + 1);
        EXPECT_EQ(rows[row]["received"], rows[row]["sent"]);
        EXPECT_EQ(rows[row]["lost"], 0);
    }
    EXPECT_EQ(rows[0]["sent"], 300);
    EXPECT_EQ(rows[1]["sent"], 200);
    const nlohmann::json sum = ObjectOf(outcome.out, "receiveSummary");
    EXPECT_EQ(sum["sent"], 500);
    EXPECT_EQ(sum["received"], 500);
    EXPECT_EQ(sum["lost"], 0);
    EXPECT_FALSE(sum.contains("latencyMedianNs")) << "a sum keeps no percentiles";
    EXPECT_LE(sum["latencyMinNs"], sum["latencyMaxNs"]);
}

TEST_F(SendReceiveTest, TheTextReportSaysWhatWasSentAndWhatArrived) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const std::string file = Save("text.qvf", MakeTestDefinition(50, 0, 32));
    const ChildOutcome outcome =
        Cli({"send", file, "-i", kSendDevice, "--receive", kCaptureDevice, "--receive-wait", "100"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_NE(outcome.out.find(": 50 sent, 50 received, 0 lost, 0 duplicated, 0 out of order; "
                               "latency min "),
              std::string::npos)
        << outcome.out;
    EXPECT_NE(outcome.out.find("99th percentile"), std::string::npos);
    EXPECT_NE(outcome.out.find("dropped by the receiving socket"), std::string::npos);
}

// Refused before anything is sent: nothing reaches the peer.
TEST_F(SendReceiveTest, RunsThatCannotBeCheckedSendNothing) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const std::string shortPayload = Save("short.qvf", MakeTestDefinition(5, 0, 31));
    const std::string file = Save("fine.qvf", MakeTestDefinition(5, 0, 40));
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"send", shortPayload, "-i", kSendDevice, "--receive", kCaptureDevice},
         "スタンプには 32 バイト以上のペイロードが必要です（いまのペイロードは 31 バイトです）"},
        {{"send", shortPayload, "-i", kSendDevice, "--stamp"},
         "32 バイト以上のペイロード"},
        {{"send", file, "-i", kSendDevice, "--receive", "qvnothere"},
         "受信インタフェースを開けませんでした。"},
    };
    FrameCapture capture(kCaptureDevice);
    ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
    for (const Case& c : cases) {
        const ChildOutcome outcome = Cli(c.args);
        EXPECT_EQ(outcome.exitCode, 1) << c.says;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
    }
    EXPECT_TRUE(capture.Collect(1, 300ms).empty()) << "a refused run sent a frame";
}

TEST_F(SendReceiveTest, CtrlCStopsTheRunAndItsReportFollows) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const std::string file = Save("stopped.qvf", MakeTestDefinition(0, 0, 40));
    FrameCapture capture(kCaptureDevice);
    ChildProcess send({QV_CLI_PATH, "send", file, "-i", kSendDevice, "--receive", kCaptureDevice,
                       "--rate", "2000", "--receive-wait", "300", "--json"});
    ASSERT_TRUE(capture.WaitFor(100, 20s)) << "the run has begun";
    send.Signal(SIGINT);
    const ChildOutcome outcome = send.Finish(10s);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const nlohmann::json report = ObjectOf(outcome.out, "receive");
    EXPECT_GT(report["sent"], 0);
    EXPECT_EQ(report["received"], report["sent"]);
    EXPECT_EQ(report["lost"], 0);
}

TEST_F(SendReceiveTest, AReceivingInterfaceThatVanishesEndsTheRunWithTheCountsSoFar) {
    QV_REQUIRE_PRIVATE_NETWORK();
    std::string why;
    ASSERT_TRUE(AddVethPair("qvs0", "qvs1", why)) << why;
    // Until stopped, 1000 frames a second, on a pair of its own: only the
    // receiving interface's end ends it.
    const std::string file = Save("endless.qvf", MakeTestDefinition(0, 0, 40));
    FrameCapture capture(kCaptureDevice);
    ChildProcess send({QV_CLI_PATH, "send", file, "-i", kSendDevice, "--receive", "qvs1",
                       "--rate", "1000", "--json"});
    ASSERT_TRUE(capture.WaitFor(10, 20s)) << "the run has begun";
    ASSERT_EQ(std::system("ip link del qvs0"), 0);
    const ChildOutcome outcome = send.Finish(10s);
    EXPECT_FALSE(outcome.timedOut);
    EXPECT_EQ(outcome.exitCode, 1) << outcome.err;
    EXPECT_NE(outcome.err.find("(qvs1)"), std::string::npos) << outcome.err;
    const nlohmann::json report = ObjectOf(outcome.out, "receive");
    EXPECT_GT(report["sent"], 0) << "the report so far";
    EXPECT_EQ(report["received"], 0);
}

}  // namespace
