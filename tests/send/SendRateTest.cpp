#include "SendRate.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using std::chrono::milliseconds;

TEST(SendRateTest, FiguresAndTheirText) {
    struct Case {
        int64_t frames;
        int frameLength;
        double seconds;
        double elapsed;
        const char* text;
    };
    const Case cases[] = {
        {1000000, 60, 1.0, 1.0, "1000000 frames/s  480.0 Mbit/s  0:00:01.0"},
        {812500, 1514, 2.0, 125.24, "406250 frames/s  4920.5 Mbit/s  0:02:05.2"},
        {5, 60, 2.0, 2.0, "2.5 frames/s  0.001 Mbit/s  0:00:02.0"},
        {3, 60, 0.0, 3725.96, "0.0 frames/s  0.000 Mbit/s  1:02:06.0"},  // 59.96 s rounds up
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RateText(RateOver(c.frames, c.frames * c.frameLength, c.seconds, c.elapsed)),
                  c.text)
            << c.frames;
    }
    EXPECT_EQ(AverageText(RateOver(100, 100 * 60, 1.0, 1.0)),
              "平均 100 frames/s  0.048 Mbit/s  0:00:01.0");
}

// While a run goes the meter reads the rate since its previous reading; at
// the end the run's average; a new run starts over.
TEST(SendRateTest, TheMeterReadsSpansThenTheAverage) {
    SendProgress progress;
    RateMeter meter;
    EXPECT_FALSE(meter.Read(progress));

    progress.Begin(0, "開始 12:00:00", 100);
    const auto start = progress.GetSnapshot().start;
    EXPECT_EQ(meter.Read(progress, start), "0.0 frames/s  0.000 Mbit/s  0:00:00.0");
    progress.SetFramesSent(1000);
    EXPECT_EQ(meter.Read(progress, start + milliseconds(500)),
              "2000 frames/s  1.6 Mbit/s  0:00:00.5");
    progress.SetFramesSent(1100);
    // Too soon after the last reading to say anything new.
    EXPECT_EQ(meter.Read(progress, start + milliseconds(520)),
              "2000 frames/s  1.6 Mbit/s  0:00:00.5");
    EXPECT_EQ(meter.Read(progress, start + milliseconds(1500)),
              "100 frames/s  0.080 Mbit/s  0:00:01.5");

    progress.Finish("1100 開始 12:00:00 完了 12:00:01 ");
    const SendProgress::Snapshot ended = progress.GetSnapshot();
    ASSERT_TRUE(ended.end);
    const double seconds = std::chrono::duration<double>(*ended.end - ended.start).count();
    EXPECT_EQ(meter.Read(progress, start + milliseconds(9000)),
              AverageText(RateOver(1100, 1100 * 100, seconds, seconds)));

    progress.Begin(0, "開始 12:01:00", 100);
    const auto next = progress.GetSnapshot().start;
    progress.SetFramesSent(300);
    EXPECT_EQ(meter.Read(progress, next + milliseconds(1000)),
              "300 frames/s  0.240 Mbit/s  0:00:01.0");

    // Frames of varying lengths (a capture's) count their own bytes.
    progress.Begin(0, "開始 12:02:00", 0);
    const auto varied = progress.GetSnapshot().start;
    progress.SetBytesSent(1000 * 125);
    progress.SetFramesSent(1000);
    EXPECT_EQ(meter.Read(progress, varied + milliseconds(1000)),
              "1000 frames/s  1.0 Mbit/s  0:00:01.0");
}

}  // namespace
