#include <gtest/gtest.h>

#include <filesystem>

#include "BatchLine.h"

namespace {

TEST(ParseBatchLine, FieldsCommasAndBlanks) {
    struct ParseCase {
        const char* line;
        BatchLine expected;
    };
    const ParseCase cases[] = {
        {"a.qvf,/data/a.qvf,1000\n", {"a.qvf", "/data/a.qvf", "1000"}},
        {"  a.qvf ,\t/data/a.qvf\t, 500 \r", {"a.qvf", "/data/a.qvf", "500"}},
        {"a.qvf,,,/data/a.qvf,,7", {"a.qvf", "/data/a.qvf", "7"}},
        {",/data/a.qvf,1000", {"/data/a.qvf", "1000", ""}},
        {"a.qvf,/data/a.qvf", {"a.qvf", "/data/a.qvf", ""}},
        {"a.qvf,/data/a.qvf,1,extra,more", {"a.qvf", "/data/a.qvf", "1"}},
        {"a.qvf,   ,5", {"a.qvf", "", "5"}},
        {"b.qvf,/data/x,y/b.qvf,9", {"b.qvf", "/data/x", "y/b.qvf"}},
        {"", {}},
        {",,,", {}},
        {"\n", {}},
        {"テスト.qvf,/データ/テスト.qvf,100", {"テスト.qvf", "/データ/テスト.qvf", "100"}},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseBatchLine(c.line), c.expected) << '"' << c.line << '"';
}

TEST(BuildBatchLine, JoinsWithCommasAndEndsWithALineFeed) {
    const BatchLine line{"a.qvf", "/data/a.qvf", "1000"};
    EXPECT_EQ(BuildBatchLine(line), "a.qvf,/data/a.qvf,1000\n");
    EXPECT_EQ(ParseBatchLine(BuildBatchLine(line)), line);
}

TEST(BatchPauseMs, LeadingDigitsClampedToTheTimerRange) {
    struct PauseCase {
        const char* interval;
        int expected;
    };
    const PauseCase cases[] = {{"1000", 1000},
                               {"", 0},
                               {"abc", 0},
                               {"12abc", 12},
                               {"-5", 0},
                               {"2147483647", 2147483647},
                               {"99999999999", 2147483647},
                               {" 30", 30}};
    for (const PauseCase& c : cases)
        EXPECT_EQ(BatchPauseMs(c.interval), c.expected) << c.interval;
}

TEST(MakeBatchLine, ResolvesTheNameAgainstTheCurrentDirectory) {
    const std::string cwd = std::filesystem::current_path().string();
    struct MakeCase {
        const char* fileName;
        BatchLine expected;
    };
    const MakeCase cases[] = {
        {"a.qvf", {"a.qvf", cwd + "/a.qvf", "250"}},
        {"/data/./x/../b.qvf", {"b.qvf", "/data/b.qvf", "250"}},
        {"/data/missing dir/", {"", "/data/missing dir/", "250"}},
        {"  ", {"  ", cwd + "/  ", "250"}},
    };
    for (const MakeCase& c : cases)
        EXPECT_EQ(MakeBatchLine(c.fileName, "250"), c.expected) << c.fileName;
    const std::string longPath = "/" + std::string(300, 'd') + "/long.qvf";  // no length limit
    EXPECT_EQ(MakeBatchLine(longPath, "1"), (BatchLine{"long.qvf", longPath, "1"}));
    EXPECT_FALSE(MakeBatchLine("", "250"));
}

TEST(FitsBatchLine, OnlyRowsThatComeBackFromTheirLine) {
    struct FitCase {
        BatchLine line;
        bool fits;
    };
    const FitCase cases[] = {
        {{"a.qvf", "/d/a.qvf", "1000"}, true},    {{"日本.qvf", "/データ/日本.qvf", "0"}, true},
        {{"b.qvf", "/d,e/b.qvf", "1000"}, false}, {{"b\nc.qvf", "/d/b\nc.qvf", "1000"}, false},
        {{"b.qvf ", "/d/b.qvf ", "1000"}, false}, {{"", "/d/", "1000"}, false},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(FitsBatchLine(c.line), c.fits) << c.line.fullPath;
}

TEST(EscapeControlCharacters, ShowsWhatATerminalWouldObey) {
    const std::pair<std::string, std::string> cases[] = {
        {"/data/日本.qvf", "/data/日本.qvf"},
        {"/d/a\tb\nc\rd.qvf", "/d/a\\tb\\nc\\rd.qvf"},
        {"/d/\x1b[2J\x07\x7f.qvf", "/d/\\x1b[2J\\x07\\x7f.qvf"},
        {std::string("/d/\0x", 5), "/d/\\x00x"},
        {"/d/\xc2\x9b"
         "31m\xc2\xa0.qvf",
         "/d/\\u009b"
         "31m\xc2\xa0.qvf"},  // C1 CSI; NBSP stays
        {"/d/back\\slash", "/d/back\\\\slash"},
        {"/d/\xc2", "/d/\xc2"},  // a cut sequence at the end is left alone
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(EscapeControlCharacters(text), escaped) << escaped;
}

}  // namespace
