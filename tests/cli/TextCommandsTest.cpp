#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "DefinitionFile.h"
#include "FrameDefinition.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class TextCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("qv-cli-text-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const char* name) const { return (m_dir / name).string(); }

    static ChildOutcome Cli(std::vector<std::string> args) {
        args.insert(args.begin(), QV_CLI_PATH);
        return RunChild(args);
    }

private:
    fs::path m_dir;
};

TEST_F(TextCommandsTest, ConvertGoesBothWaysByTheOutputsName) {
    FrameDefinition def;
    def.m_networkLayer = 7;
    def.m_headers.m_ip.m_ttl = "sixty-four";
    const std::string qvf = PathOf("in.qvf");
    ASSERT_TRUE(SaveDefinitionFile(qvf, def).ok);

    ChildOutcome outcome = Cli({"convert", qvf, PathOf("text.json")});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_NE(ReadFile(PathOf("text.json")).find("\"network\": 7,"), std::string::npos);
    outcome = Cli({"convert", PathOf("text.json"), PathOf("back.qvf")});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(ReadFile(PathOf("back.qvf")), ReadFile(qvf));

    EXPECT_EQ(Cli({"convert", qvf}).exitCode, 2);
    outcome = Cli({"convert", PathOf("missing.qvf"), PathOf("out.json")});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_FALSE(fs::exists(PathOf("out.json")));
}

TEST_F(TextCommandsTest, SetChangesFieldsInPlaceOrIntoAnotherFile) {
    FrameDefinition def;
    const std::string file = PathOf("set.qvf");
    ASSERT_TRUE(SaveDefinitionFile(file, def).ok);

    ChildOutcome outcome = Cli({"set", file, "ip.srcAddr=198.18.0.1", "udp.srcIncrement=1",
                                "frameCount=1000", "network=ipv6"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    FrameDefinition changed;
    ASSERT_TRUE(LoadDefinitionFile(file, changed).ok);
    EXPECT_EQ(changed.m_headers.m_ip.m_srcAddr, 0xC6120001u);
    EXPECT_EQ(changed.m_headers.m_udp.m_srcIncrement, 1);
    EXPECT_EQ(changed.m_frameCount, 1000);
    EXPECT_EQ(changed.m_networkLayer, Ipv6);

    outcome = Cli({"set", file, "-o", PathOf("out.json"), "intervalMs=5"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    FrameDefinition written;
    ASSERT_TRUE(LoadDefinitionFile(PathOf("out.json"), written).ok);
    EXPECT_EQ(written.m_intervalMs, 5);
    EXPECT_EQ(written.m_frameCount, 1000);
}

TEST_F(TextCommandsTest, SetRefusalsWriteNothing) {
    FrameDefinition def;
    const std::string file = PathOf("keep.qvf");
    ASSERT_TRUE(SaveDefinitionFile(file, def).ok);
    const std::string before = ReadFile(file);
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {{"set", file, "frameCount=2", "ip.srcAdr=198.18.0.1"},
         2,
         "ip.srcAdr: unknown key; did you mean ip.srcAddr?"},
        {{"set", file, "ip.version=300"},
         2,
         "ip.version: Please enter an integer between 0 and 255."},
        {{"set", file}, 2, "at least one KEY=VALUE"},
        {{"set", file, "frameCount=2", "stray"}, 2, "FILE KEY=VALUE"},
        {{"set", file, "-o"}, 2, "-o needs one file"},
        {{"set", PathOf("missing.qvf"), "frameCount=2"}, 1, "missing.qvf"},
    };
    for (const Case& c : cases) {
        const ChildOutcome outcome = Cli(c.args);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.says;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
    }
    EXPECT_EQ(ReadFile(file), before);
}

}  // namespace
