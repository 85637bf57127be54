#include "ProgressText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "SendProgress.h"

namespace {

// 2026-01-02 03:04:05 in the zone the test sets.
std::time_t At030405() {
    setenv("TZ", "UTC", 1);
    tzset();
    return 1767323045;
}

TEST(ProgressTextTest, TimesAreLocalWithTwoDigits) {
    const std::time_t t = At030405();
    EXPECT_EQ(StartText(t), "開始 03:04:05");
    EXPECT_EQ(EndText(t), " 完了 03:04:05 ");
    setenv("TZ", "JST-9", 1);
    tzset();
    EXPECT_EQ(StartText(t), "開始 12:04:05");
}

TEST(ProgressTextTest, RunningTextShowsTheTotalOnlyWithACount) {
    struct Case {
        int64_t sent;
        int count;
        const char* expected;
    };
    const Case cases[] = {
        {1, 1, "1/1 開始 12:00:05"},
        {3, 10, "3/10 開始 12:00:05"},
        {57, 0, "57 開始 12:00:05"},
        {1, -5, "1/-5 開始 12:00:05"},
        {3000000000, 0, "3000000000 開始 12:00:05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunningText(c.sent, c.count, "開始 12:00:05"), c.expected) << c.sent;
    }
}

TEST(SendProgressTest, ShowsNothingBeforeTheFirstFrameThenTheRunningAndFinalTexts) {
    SendProgress progress;
    EXPECT_FALSE(progress.GetText());
    progress.Begin(10, "開始 12:00:05");
    EXPECT_FALSE(progress.GetText());
    progress.SetFramesSent(4, 4 * 60, SendProgress::Clock::now());
    EXPECT_EQ(progress.GetText(), "4/10 開始 12:00:05");
    progress.Finish("4/10 開始 12:00:05 完了 12:00:09 ");
    EXPECT_EQ(progress.GetText(), "4/10 開始 12:00:05 完了 12:00:09 ");
    // The next run starts clean.
    progress.Begin(0, "開始 13:00:00");
    EXPECT_FALSE(progress.GetText());
}

}  // namespace
