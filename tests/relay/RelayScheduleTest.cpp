#include "RelaySchedule.h"

#include <gtest/gtest.h>

#include "ArrivalCounter.h"
#include "StampedTraffic.h"

namespace {

using namespace std::chrono_literals;

TEST(RelayScheduleTest, AppliesOneRuleAFrameInItsOrder) {
    std::vector<int> sent;
    RelaySchedule schedule(
        {.dropEvery = 5, .duplicateEvery = 7, .swapEvery = 3, .delayEvery = 4, .delay = 2ms},
        [&](const Bytes& frame) { sent.push_back(frame[0]); });
    const RelaySchedule::Clock::time_point start;
    // A frame a millisecond: a delayed frame goes out two frames later.
    for (uint8_t place = 1; place <= 12; ++place)
        schedule.Accept({place}, start + std::chrono::milliseconds(place));
    schedule.Flush();
    // 3 waits for 6 (4 is delayed, 5 dropped); 6 is not swapped while 3 is
    // held; 4 comes due with 6; 9 waits for the delayed 8, so stays in order.
    EXPECT_EQ(sent, (std::vector<int>{1, 2, 6, 3, 4, 7, 7, 8, 9, 11, 12}));
    const RelayTally& tally = schedule.Tally();
    EXPECT_EQ(tally.received, 12);
    EXPECT_EQ(tally.forwarded, 11);
    EXPECT_EQ(tally.dropped, 2);
    EXPECT_EQ(tally.duplicated, 1);
    EXPECT_EQ(tally.swapped, 3);
    EXPECT_EQ(tally.delayed, 2);
    EXPECT_EQ(tally.reordered, 2);
}

// What the relay says it did is what a receiver counts, with the rules of
// the loss test and a frame every 100 microseconds.
TEST(RelayScheduleTest, ItsTallyIsWhatTheCounterCounts) {
    constexpr uint64_t kFrames = 30000;
    StampedTraffic traffic(0x5eed);
    ArrivalCounter counter({.run = traffic.Run(), .firstSequence = 0});
    RelaySchedule schedule({}, [&](const Bytes& frame) { counter.Count(frame, RealtimeNs()); });
    const RelaySchedule::Clock::time_point start;
    for (uint64_t sequence = 0; sequence < kFrames; ++sequence)
        schedule.Accept(traffic.Frame(sequence), start + std::chrono::microseconds(100 * sequence));
    schedule.Flush();

    const RelayTally& tally = schedule.Tally();
    EXPECT_EQ(tally.dropped, 309);  // every 97th
    EXPECT_GT(tally.duplicated, 0);
    EXPECT_GT(tally.swapped, 0);
    EXPECT_GT(tally.delayed, 0);
    const ArrivalFigures figures = counter.Figures(kFrames)[0];
    EXPECT_EQ(figures.received, tally.received - tally.dropped);
    EXPECT_EQ(figures.lost, tally.dropped);
    EXPECT_EQ(figures.duplicated, tally.duplicated);
    EXPECT_EQ(figures.outOfOrder, tally.reordered);
}

}  // namespace
