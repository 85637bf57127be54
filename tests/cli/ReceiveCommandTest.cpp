// quorvelin-cli receive in the test's network namespace: stamped frames sent
// on kSendDevice are counted on kCaptureDevice.
#include <gtest/gtest.h>
#include <net/if.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "ChildProcess.h"
#include "JsonLines.h"
#include "NetworkNamespace.h"
#include "PacketPort.h"
#include "StampedTraffic.h"

namespace {

using namespace std::chrono_literals;

// Whether a packet socket is bound to device (/proc/net/packet), waiting up
// to five seconds: the receiver is ready once its ring is.
bool WaitForPacketSocket(const char* device) {
    const std::string index = std::to_string(if_nametoindex(device));
    for (int i = 0; i < 500; ++i) {
        std::ifstream sockets("/proc/net/packet");
        std::string line;
        std::getline(sockets, line);  // the heading
        while (std::getline(sockets, line)) {
            std::istringstream fields(line);
            std::string socket, references, type, protocol, ifIndex;
            fields >> socket >> references >> type >> protocol >> ifIndex;
            if (ifIndex == index)
                return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

void SendAll(PacketPort& port, StampedTraffic& traffic, std::initializer_list<uint64_t> sequences) {
    for (const uint64_t sequence : sequences)
        ASSERT_TRUE(port.Send(traffic.Frame(sequence)));
}

TEST(ReceiveCommandTest, CountsEachRunUntilCtrlC) {
    QV_REQUIRE_PRIVATE_NETWORK();
    StampedTraffic ours(0x0123456789abcdef);
    StampedTraffic theirs(0x42);
    ChildProcess receive({QV_CLI_PATH, "receive", kCaptureDevice, "--json"});
    ASSERT_TRUE(WaitForPacketSocket(kCaptureDevice));
    PacketPort sender(kSendDevice, PacketPort::Direction::SendOnly);
    ASSERT_TRUE(sender.IsOpen()) << sender.GetError();
    SendAll(sender, ours, {0, 1, 2, 4, 3, 3});
    SendAll(sender, theirs, {7, 8});
    std::this_thread::sleep_for(300ms);
    receive.Signal(SIGINT);
    const ChildOutcome outcome = receive.Finish();

    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const std::vector<nlohmann::json> objects = ParseJsonLines(outcome.out);
    ASSERT_EQ(objects.size(), 1u) << outcome.out;
    const nlohmann::json& report = objects[0];
    EXPECT_EQ(report["type"], "receive");
    ExpectKeys(report, {"frames", "foreign", "damaged", "unstamped", "socketDrops", "ringBytes",
                        "elapsedSeconds"});
    ASSERT_EQ(report["runs"].size(), 2u) << report;
    const nlohmann::json& first = report["runs"][0];
    EXPECT_EQ(first["run"], "0123456789abcdef");
    EXPECT_EQ(first["received"], 5);
    EXPECT_EQ(first["lost"], 0);
    EXPECT_EQ(first["duplicated"], 1);
    EXPECT_EQ(first["outOfOrder"], 1);
    // Another host's clock is not ours: jitter, never latency.
    EXPECT_TRUE(first.contains("jitterNs"));
    EXPECT_FALSE(first.contains("latencyMedianNs"));
    EXPECT_EQ(report["runs"][1]["run"], "0000000000000042");
    EXPECT_EQ(report["runs"][1]["received"], 2);
    EXPECT_EQ(report["runs"][1]["firstSequence"], 7) << "counted from the first that came";
}

TEST(ReceiveCommandTest, OneRunForADurationInText) {
    QV_REQUIRE_PRIVATE_NETWORK();
    StampedTraffic ours(0xfeed);
    StampedTraffic theirs(0xbeef);
    ChildProcess receive(
        {QV_CLI_PATH, "receive", kCaptureDevice, "--run", "FEED", "--duration", "1.5"});
    ASSERT_TRUE(WaitForPacketSocket(kCaptureDevice));
    PacketPort sender(kSendDevice, PacketPort::Direction::SendOnly);
    SendAll(sender, ours, {0, 1, 3});
    SendAll(sender, theirs, {0, 1});
    const auto start = std::chrono::steady_clock::now();
    const ChildOutcome outcome = receive.Finish();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("run 000000000000feed: 3 received, 1 lost, 0 duplicated, 0 out of "
                               "order; jitter "),
              std::string::npos)
        << outcome.out;
    EXPECT_NE(outcome.out.find("\n2 foreign (0 with a damaged stamp), 0 without a stamp, 0 "
                               "dropped by the receiving socket\n"),
              std::string::npos)
        << outcome.out;
}

TEST(ReceiveCommandTest, AnInterfaceThatVanishesGivesTheReportSoFarAndStatusOne) {
    QV_REQUIRE_PRIVATE_NETWORK();
    std::string why;
    ASSERT_TRUE(AddVethPair("qvr0", "qvr1", why)) << why;
    StampedTraffic traffic(0xd1);
    ChildProcess receive({QV_CLI_PATH, "--lang", "ja", "receive", "qvr1"});
    ASSERT_TRUE(WaitForPacketSocket("qvr1"));
    {
        PacketPort sender("qvr0", PacketPort::Direction::SendOnly);
        SendAll(sender, traffic, {0, 1});
    }
    std::this_thread::sleep_for(200ms);
    ASSERT_EQ(std::system("ip link del qvr0"), 0);
    const ChildOutcome outcome = receive.Finish(5s);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.out.find("run 00000000000000d1: 2 received"), std::string::npos)
        << outcome.out;
    EXPECT_NE(outcome.err.find(
                  "quorvelin-cli receive: 受信中にインタフェースが使えなくなりました。 (qvr1)"),
              std::string::npos)
        << outcome.err;
}

TEST(ReceiveCommandTest, AnInterfaceThatDoesNotExistExitsWithOne) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const ChildOutcome outcome = RunChild({QV_CLI_PATH, "--lang", "en", "receive", "qv9"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
              "quorvelin-cli receive: The receiving interface could not be opened.\n"
              "qv9: No such device\n");
}

}  // namespace
