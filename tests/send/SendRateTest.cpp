#include "SendRate.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using std::chrono::milliseconds;
using Clock = SendProgress::Clock;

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
        {3, 60, 0.0, 3725.96, "- frames/s  - Mbit/s  1:02:06.0"},  // 59.96 s rounds up
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RateText(RateOver(c.frames, c.frames * c.frameLength, c.seconds, c.elapsed)),
                  c.text)
            << c.frames;
    }
    EXPECT_EQ(AverageText(RateOver(100, 100 * 60, 1.0, 1.0)),
              "平均 100 frames/s  0.048 Mbit/s  0:00:01.0");
}

// One frame a second reads one frame a second whenever it is read, not 0
// and then 4 by the 250 ms in which a frame did or did not come.
TEST(SendRateTest, ASlowRunReadsSteady) {
    SendProgress progress;
    RateMeter meter;
    EXPECT_FALSE(meter.Read(progress));

    progress.Begin(0, "開始 12:00:00");
    const Clock::time_point start = progress.GetSnapshot().start;
    EXPECT_EQ(meter.Read(progress, start), "- frames/s  - Mbit/s  0:00:00.0");
    progress.SetFramesSent(1, 125, start + milliseconds(10));  // 1000 bits a frame
    EXPECT_EQ(meter.Read(progress, start + milliseconds(500)), "- frames/s  - Mbit/s  0:00:00.5")
        << "one frame is no rate yet";
    for (int frame = 2; frame <= 12; ++frame) {
        const Clock::time_point handed = start + milliseconds(10 + 1000 * (frame - 1));
        progress.SetFramesSent(frame, frame * 125, handed);
        for (const int later : {0, 250, 500, 750, 990}) {
            const std::string text = meter.Read(progress, handed + milliseconds(later)).value();
            EXPECT_EQ(text.substr(0, text.rfind("  ")), "1.0 frames/s  0.001 Mbit/s")
                << "frame " << frame << ", " << later << " ms on";
        }
    }
    // Frames that stop coming read slower as the time goes.
    const Clock::time_point last = start + milliseconds(10 + 11000);
    const std::string stalled = meter.Read(progress, last + milliseconds(5000)).value();
    // The last 4 frames took 4 s; 5 s on, they count as taking 8 s.
    EXPECT_EQ(stalled.substr(0, stalled.find(' ')), "0.5") << stalled;
}

// The average runs from the first frame handed to the last: a run of one
// frame has none, and the time spent opening the interface is no part of it.
TEST(SendRateTest, TheAverageCoversTheFramesOwnTime) {
    SendProgress progress;
    RateMeter meter;
    progress.Begin(1, "開始 12:00:00");
    progress.SetFramesSent(1, 60, progress.GetSnapshot().start + milliseconds(30));
    progress.Finish("1/1 開始 12:00:00 完了 12:00:00 ");
    const std::string one = meter.Read(progress).value();
    EXPECT_EQ(one.rfind("平均 - frames/s  - Mbit/s  ", 0), 0u) << one;

    progress.Begin(11, "開始 12:01:00");
    const Clock::time_point start = progress.GetSnapshot().start;
    for (int frame = 1; frame <= 11; ++frame)
        progress.SetFramesSent(frame, frame * 125, start + milliseconds(500 + 1000 * (frame - 1)));
    progress.Finish("11/11 開始 12:01:00 完了 12:01:10 ");
    const std::string eleven = meter.Read(progress).value();
    EXPECT_EQ(eleven.rfind("平均 1.0 frames/s  0.001 Mbit/s  ", 0), 0u) << eleven;

    // A new run starts over.
    progress.Begin(0, "開始 12:02:00");
    const Clock::time_point next = progress.GetSnapshot().start;
    progress.SetFramesSent(256, 256 * 100, next + milliseconds(1));
    progress.SetFramesSent(2256, 2256 * 100, next + milliseconds(1001));
    EXPECT_EQ(meter.Read(progress, next + milliseconds(1001)),
              "2000 frames/s  1.6 Mbit/s  0:00:01.0");
}

// Frames of varying lengths (a capture's) count their own bytes, live and in
// the average, not the frames times one length.
TEST(SendRateTest, FramesOfVaryingLengthsCountTheirBytes) {
    SendProgress progress;
    RateMeter meter;
    progress.Begin(0, "開始 12:03:00");
    const Clock::time_point start = progress.GetSnapshot().start;
    // A first frame of 60 bytes, then batches of 1000 frames of 1500 bytes
    // a second: 12 Mbit/s, where 60-byte frames would read 0.48.
    progress.SetFramesSent(1, 60, start);
    for (int second = 1; second <= 3; ++second) {
        progress.SetFramesSent(1 + 1000 * second, 60 + 1500000 * second,
                               start + std::chrono::seconds(second));
    }
    EXPECT_EQ(meter.Read(progress, start + std::chrono::seconds(3)),
              "1000 frames/s  12.0 Mbit/s  0:00:03.0");
    progress.Finish("3001 開始 12:03:00 完了 12:03:03 ");
    const std::string average = meter.Read(progress).value();
    EXPECT_EQ(average.rfind("平均 1000 frames/s  12.0 Mbit/s  ", 0), 0u) << average;
}

}  // namespace
