// convert and set run as the user runs them: the built tool on files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "DefinitionFieldSetting.h"
#include "DefinitionFile.h"
#include "FieldText.h"
#include "FrameDefinition.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

ChildOutcome Cli(std::vector<std::string> args) {
    args.insert(args.begin(), QV_CLI_PATH);
    return RunChild(args);
}

// What the frame model says of these assignments, the words the tool must pass on.
std::string Refusal(const std::vector<std::string>& assignments) {
    FrameDefinition def;
    try {
        SetDefinitionFields(def, assignments);
    } catch (const TextFormError& e) {
        return e.what();
    }
    ADD_FAILURE() << "the model takes " << assignments.front();
    return {};
}

class DefinitionCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "qv_definition_commands_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    std::string Save(const std::string& name, FrameDefinition def) const {
        const std::string path = PathOf(name);
        const FileResult saved = SaveDefinitionFile(path, def);
        EXPECT_TRUE(saved.ok) << saved.message;
        return path;
    }

private:
    fs::path m_dir;
};

TEST_F(DefinitionCommandsTest, ConvertToJsonAndBackGivesTheSameBytes) {
    FrameDefinition odd;
    odd.m_networkLayer = 7;  // no layer has that choice: kept as a number
    odd.m_headers.m_ip.m_ttl = "sixty-four";
    const std::string oddFile = Save("odd.qvf", odd);
    ASSERT_EQ(Cli({"convert", oddFile, PathOf("odd.json")}).exitCode, 0);
    const nlohmann::json oddText = nlohmann::json::parse(ReadFile(PathOf("odd.json")));
    EXPECT_EQ(oddText["network"], 7);
    EXPECT_EQ(oddText["ip"]["ttl"], "sixty-four");

    std::vector<std::string> files = {oddFile};
    for (const auto& seed : fs::directory_iterator(QV_DEFINITION_SEEDS))
        files.push_back(seed.path().string());
    for (const std::string& qvf : files) {
        SCOPED_TRACE(qvf);
        const std::string json = PathOf("text.json");
        const std::string back = PathOf("back.qvf");
        ChildOutcome outcome = Cli({"convert", qvf, json});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        ASSERT_TRUE(nlohmann::json::accept(ReadFile(json))) << "the name asks for the text form";
        outcome = Cli({"convert", json, back});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_TRUE(ReadFile(back) == ReadFile(qvf));
    }
}

TEST_F(DefinitionCommandsTest, ConvertRefusalsWriteNothing) {
    const std::string qvf = Save("in.qvf", FrameDefinition());
    const std::string bytes = ReadFile(qvf);
    ASSERT_EQ(symlink(qvf.c_str(), PathOf("link.json").c_str()), 0);
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {{"convert", qvf, PathOf("out.txt")}, 2, "must end in .qvf or .json"},
        {{"convert", qvf, PathOf("out")}, 2, "must end in .qvf or .json"},
        {{"convert", qvf, qvf}, 2, "is the frame definition file itself"},
        {{"convert", qvf, PathOf("link.json")}, 2, "is the frame definition file itself"},
        {{"convert", qvf}, 2, "name the file to write"},
        {{"convert", qvf, "-"}, 2, "standard output"},
        {{"convert", PathOf("missing.qvf"), PathOf("out.json")}, 1, "missing.qvf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const ChildOutcome outcome = Cli(c.args);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
    }
    EXPECT_TRUE(ReadFile(qvf) == bytes);
    for (const char* output : {"out.txt", "out", "out.json"})
        EXPECT_FALSE(fs::exists(PathOf(output))) << output;
}

// In place or to OUT, from either form to either form: the name written
// chooses the form, and FILE changes only when it is what is written.
TEST_F(DefinitionCommandsTest, SetWritesTheFormTheNameAsksFor) {
    struct Case {
        const char* file;
        const char* output;  // empty: in place
    };
    const Case cases[] = {
        {"in.qvf", ""}, {"in.json", ""}, {"in.qvf", "out.json"}, {"in.json", "out.qvf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " -o " + c.output);
        const std::string file = Save(c.file, FrameDefinition());
        const std::string before = ReadFile(file);
        // The variation resolves against the layers as the assignments leave them.
        std::vector<std::string> args = {
            "set",
            file,
            "ip.srcAddr=198.18.0.1",
            "udp.srcIncrement=1",
            "frameCount=1000",
            R"(variations=[{"layer": "ip6", "field": "srcAddr", "bits": "64-127", "mode": "random"}])",
            "network=ipv6"};
        const std::string target = *c.output == '\0' ? file : PathOf(c.output);
        if (*c.output != '\0')
            args.insert(args.end(), {"-o", target});

        const ChildOutcome outcome = Cli(args);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        FrameDefinition changed;
        ASSERT_TRUE(LoadDefinitionFile(target, changed).ok);
        EXPECT_EQ(changed.m_headers.m_ip.m_srcAddr, 0xC6120001u);
        EXPECT_EQ(changed.m_headers.m_udp.m_srcIncrement, 1);
        EXPECT_EQ(changed.m_frameCount, 1000);
        EXPECT_EQ(changed.m_networkLayer, Ipv6);
        ASSERT_EQ(changed.m_variations.rows.size(), 1u);
        EXPECT_EQ(changed.m_variations.rows[0].bits, "64-127");
        EXPECT_EQ(nlohmann::json::accept(ReadFile(target)), target.ends_with(".json"));
        if (target != file) {
            EXPECT_TRUE(ReadFile(file) == before) << "FILE is left as it was";
        }
        fs::remove(file);
        fs::remove(target);
    }
}

TEST_F(DefinitionCommandsTest, SetRefusalsWriteNothing) {
    const std::string file = Save("keep.qvf", FrameDefinition());
    const std::string before = ReadFile(file);
    const std::string out = PathOf("out.qvf");
    const std::string unknownKey = Refusal({"ip.srcAdr=198.18.0.1"});
    EXPECT_NE(unknownKey.find("ip.srcAddr"), std::string::npos) << "names the closest key";
    const std::string tcpUnderUdp = R"(variations=[{"layer": "tcp", "field": "window"}])";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string says;
    };
    const Case cases[] = {
        {{"set", file, "frameCount=2", "ip.srcAdr=198.18.0.1"}, 2, unknownKey},
        {{"set", file, "ip.srcAdr=198.18.0.1", "-o", out}, 2, unknownKey},
        {{"set", file, "ip.version=300", "-o", out}, 2, Refusal({"ip.version=300"})},
        {{"set", file, "frameCount=2", "payload.dataEntry=true", "payload.data=abc"},
         2,
         Refusal({"payload.dataEntry=true", "payload.data=abc"})},
        {{"set", file, "frameCount=2", "stray"}, 2, Refusal({"stray"})},
        {{"set", file, tcpUnderUdp}, 2, Refusal({tcpUnderUdp})},
        {{"set", file}, 2, "name at least one KEY=VALUE"},
        {{"set", file, "frameCount=2", "-o", PathOf("out.txt")}, 2, "must end in .qvf or .json"},
        {{"set", file, "frameCount=2", "-o", "-"}, 2, "standard output"},
        {{"set", PathOf("missing.qvf"), "frameCount=2", "-o", out}, 1, "missing.qvf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const ChildOutcome outcome = Cli(c.args);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
    }
    EXPECT_TRUE(ReadFile(file) == before);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(fs::exists(PathOf("out.txt")));
}

}  // namespace
