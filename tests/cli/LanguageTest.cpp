// The language of quorvelin-cli's messages: chosen from the environment as
// Linux chooses (Japanese only when the first UI language is Japanese), or by
// --lang; in English every command prints ASCII only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ChildProcess.h"

namespace {

// quorvelin-cli with the language variables set exactly as given.
ChildOutcome RunIn(const std::vector<std::string>& environment,
                   const std::vector<std::string>& arguments) {
    std::vector<std::string> line = {"/usr/bin/env", "-u",          "LANGUAGE", "-u",  "LC_ALL",
                                     "-u",           "LC_MESSAGES", "-u",       "LANG"};
    line.insert(line.end(), environment.begin(), environment.end());
    line.push_back(QV_CLI_PATH);
    line.insert(line.end(), arguments.begin(), arguments.end());
    return RunChild(line);
}

bool IsAscii(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

constexpr char kJapaneseLength[] = "フレーム長 = ";

TEST(LanguageTest, TheFirstUiLanguageOrLangChooses) {
    const struct {
        std::vector<std::string> environment;
        std::vector<std::string> options;
        bool japanese;
    } cases[] = {
        {{"LANG=C.UTF-8"}, {}, false},
        {{"LANG=POSIX"}, {}, false},
        {{}, {}, false},
        {{"LANG=ja_JP.UTF-8"}, {}, true},
        {{"LANG=en_US.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"}, {}, true},
        {{"LANG=ja_JP.UTF-8", "LC_ALL=en_US.UTF-8"}, {}, false},
        {{"LANG=C.UTF-8", "LANGUAGE=ja:en"}, {}, true},
        {{"LANG=ja_JP.UTF-8", "LANGUAGE=en_GB:ja"}, {}, false},
        {{"LANG=C.UTF-8"}, {"--lang", "ja"}, true},
        {{"LANG=ja_JP.UTF-8"}, {"--lang", "en"}, false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"dump", "--index", "0"});
        std::string trace;
        for (const std::string& part : c.environment)
            trace += part + " ";
        SCOPED_TRACE(trace + (c.options.empty() ? "" : c.options.back()));
        const ChildOutcome outcome = RunIn(c.environment, arguments);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_EQ(outcome.out.find(kJapaneseLength) == 0, c.japanese) << outcome.out;
        if (!c.japanese) {
            EXPECT_TRUE(IsAscii(outcome.out)) << outcome.out;
        }
    }
}

TEST(LanguageTest, AnUnknownLanguageIsAUsageError) {
    for (const char* code : {"xx", "", "JA"}) {
        const ChildOutcome outcome = RunIn({"LANG=C.UTF-8"}, {"dump", "--lang", code});
        EXPECT_EQ(outcome.exitCode, 2) << code;
        EXPECT_NE(outcome.err.find("--lang"), std::string::npos) << outcome.err;
    }
}

// Each command's own failure, worded by the core, is ASCII in English.
TEST(LanguageTest, InEnglishEveryCommandPrintsAsciiOnly) {
    const std::string missing = ::testing::TempDir() + "language_test_" + std::to_string(getpid());
    const std::vector<std::vector<std::string>> lines = {
        {"dump"},
        {"dump", missing + ".qvf"},
        {"frames", missing + ".pcap"},
        {"import", missing + ".pcap", "-o", missing + ".qvf"},
        {"pcap", missing + ".qvf", "-o", missing + ".pcap"},
        {"send", missing + ".qvf", "-i", "qv0"},
        {"batch", missing + ".qvl", "-i", "qv0"},
        {"interfaces"},
        {"send", "--help"},
        {"--help"},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.front() + (line.size() > 1 ? " " + line[1] : ""));
        const ChildOutcome outcome = RunIn({"LANG=C.UTF-8"}, line);
        EXPECT_TRUE(IsAscii(outcome.out)) << outcome.out;
        EXPECT_TRUE(IsAscii(outcome.err)) << outcome.err;
    }
}

}  // namespace
