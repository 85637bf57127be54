#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "CapturedFrames.h"
#include "ChildProcess.h"
#include "DefinitionFile.h"
#include "JsonLines.h"
#include "SendTestSupport.h"

namespace {

class CaptureCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const CapturedCase& c : m_table)
            m_frames.push_back(c.bytes);
        WritePcapng(m_capture, m_frames);
    }
    void TearDown() override {
        for (const std::string& path : m_files)
            unlink(path.c_str());
    }
    std::string TempPath(const std::string& name) {
        m_files.push_back(::testing::TempDir() + "capture_cli_" + std::to_string(getpid()) + "_" +
                          name);
        return m_files.back();
    }
    static std::vector<std::string> Cli(std::vector<std::string> args) {
        args.insert(args.begin(), QV_CLI_PATH);
        return args;
    }

    std::vector<CapturedCase> m_table = CapturedFrameTable();
    std::vector<Bytes> m_frames;
    std::vector<std::string> m_files;
    std::string m_capture = TempPath("frames.pcapng");
};

TEST_F(CaptureCommandsTest, ImportWritesADefinitionThatBuildsTheCapturedFrame) {
    const std::string out = TempPath("fourth.qvf");
    const ChildOutcome fourth = RunChild(Cli({"import", m_capture, "--frame", "4", "-o", out}));
    ASSERT_EQ(fourth.exitCode, 0) << fourth.err;
    EXPECT_NE(fourth.err.find("Ethernet IPv6 TCP"), std::string::npos) << fourth.err;
    FrameDefinition def;
    ASSERT_TRUE(LoadDefinitionFile(out, def).ok);
    EXPECT_EQ(BuiltFrame(def, 0), m_frames[3]);

    const ChildOutcome first = RunChild(Cli({"import", m_capture, "--output", out}));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_TRUE(LoadDefinitionFile(out, def).ok);
    EXPECT_EQ(BuiltFrame(def, 0), m_frames[0]);
}

TEST_F(CaptureCommandsTest, FramesListsNumberLengthAndSummaryOneALine) {
    const ChildOutcome listed = RunChild(Cli({"frames", m_capture}));
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = listed.out.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(listed.out.substr(start, end - start));
    ASSERT_EQ(lines.size(), m_frames.size());
    EXPECT_EQ(lines[0], "1\t47\tEthernet IPv4 UDP 192.0.2.1:1024 > 198.51.100.2:1024");
    EXPECT_EQ(lines[7], "8\t42\tEthernet ARP 192.0.2.1 > 192.0.2.2 operation 2");
}

TEST_F(CaptureCommandsTest, FramesListsEveryInterfaceOfAPcapngEthernetOrNot) {
    const std::string capture = TempPath("interfaces.pcapng");
    const Bytes ipv4(m_frames[0].begin() + 14, m_frames[0].end());
    WritePcapngInterfaces(capture, {1, 101}, {{0, m_frames[0]}, {1, ipv4}});
    const ChildOutcome listed = RunChild(Cli({"frames", capture, "--lang", "en"}));
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(listed.out,
              "1\t47\tEthernet IPv4 UDP 192.0.2.1:1024 > 198.51.100.2:1024\n"
              "2\t33\tNot Ethernet (link type RAW)\n");

    const ChildOutcome json = RunChild(Cli({"frames", capture, "--json"}));
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const std::vector<nlohmann::json> frames = ParseJsonLines(json.out);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0]["linkType"], 1);
    EXPECT_EQ(frames[1]["linkType"], 101);
}

TEST_F(CaptureCommandsTest, JsonListsAndImportsTheSameFrames) {
    const ChildOutcome listed = RunChild(Cli({"frames", m_capture, "--json"}));
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const std::vector<nlohmann::json> frames = ParseJsonLines(listed.out);
    ASSERT_EQ(frames.size(), m_frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        ExpectKeys(frames[i], {"number", "length", "linkType"}, {"summary"});
        EXPECT_EQ(frames[i]["number"], i + 1);
        EXPECT_EQ(frames[i]["length"], m_frames[i].size());
    }
    EXPECT_EQ(frames[0]["summary"], "Ethernet IPv4 UDP 192.0.2.1:1024 > 198.51.100.2:1024");

    const std::string out = TempPath("json.qvf");
    const ChildOutcome imported =
        RunChild(Cli({"import", m_capture, "-f", "4", "-o", out, "--json"}));
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    const std::vector<nlohmann::json> objects = ParseJsonLines(imported.out);
    ASSERT_EQ(objects.size(), 1u);
    ExpectKeys(objects[0], {"number", "length"}, {"capture", "summary", "output"});
    EXPECT_EQ(objects[0]["number"], 4);
    EXPECT_EQ(objects[0]["length"], m_frames[3].size());
    EXPECT_EQ(objects[0]["output"], out);

    // Errors stay on standard error, with their exit status.
    const ChildOutcome missing = RunChild(Cli({"frames", TempPath("none.pcap"), "--json"}));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("No such file or directory"), std::string::npos) << missing.err;
}

TEST_F(CaptureCommandsTest, RefusalsAndUsageErrorsSayWhy) {
    const std::string text = TempPath("text.pcap");
    std::ofstream(text) << "not a capture\n";
    const std::string out = TempPath("out.qvf");
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    } cases[] = {
        {{"import", m_capture}, 2, "name the frame definition file to write with -o"},
        {{"import", m_capture, "--frame", "0", "-o", out}, 2, "--frame needs a frame number"},
        {{"import", "-o", out}, 2, "name a capture file (pcap or pcapng)"},
        {{"frames", m_capture, "-o", out}, 2, "-o is not an option of this command"},
        {{"import", text, "-o", out}, 1, "として読み込めません。"},
        {{"import", m_capture, "-f", "99", "-o", out}, 1, "フレーム 99 はありません。"},
        {{"import", m_capture, "-o", "/nonexistent-dir/x.qvf"}, 1, "/nonexistent-dir/x.qvf"},
        {{"frames", text}, 1, "として読み込めません。"},
    };
    for (const auto& c : cases) {
        const ChildOutcome outcome = RunChild(Cli(c.args));
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.args[0] << " " << outcome.err;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
    }
    EXPECT_NE(access(out.c_str(), F_OK), 0) << "a refused import writes nothing";
}

}  // namespace
