#include "ArrivalCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr uint64_t kWindow = RunArrivals::kSequenceWindow;

struct Expected {
    int64_t received;
    int64_t lost;
    int64_t duplicated;
    int64_t outOfOrder;
    int64_t outOfWindow;
};

struct SequenceCase {
    const char* name;
    std::optional<uint64_t> firstSequence;
    std::vector<uint64_t> arrivals;
    std::optional<uint64_t> endSequence;
    Expected expected;
};

class ArrivalSequenceTest : public testing::TestWithParam<SequenceCase> {};

TEST_P(ArrivalSequenceTest, CountsAsDefined) {
    const SequenceCase& test = GetParam();
    RunArrivals run(7, test.firstSequence);
    for (const uint64_t sequence : test.arrivals)
        run.Arrive(sequence, 0, 1000);
    const ArrivalFigures figures = run.Figures(test.endSequence);
    EXPECT_EQ(figures.received, test.expected.received);
    EXPECT_EQ(figures.lost, test.expected.lost);
    EXPECT_EQ(figures.duplicated, test.expected.duplicated);
    EXPECT_EQ(figures.outOfOrder, test.expected.outOfOrder);
    EXPECT_EQ(figures.outOfWindow, test.expected.outOfWindow);
    EXPECT_EQ(run.Received(), figures.received);
    EXPECT_EQ(run.Lost(test.endSequence), figures.lost);
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, ArrivalSequenceTest,
    testing::Values(
        SequenceCase{"InOrder", 0, {0, 1, 2, 3}, 4, {4, 0, 0, 0, 0}},
        SequenceCase{"LostInTheMiddle", 0, {0, 1, 3, 4}, 5, {4, 1, 0, 0, 0}},
        // Lost at the start and at the end: known only from where the run
        // starts and how many were sent.
        SequenceCase{"LostAtBothEnds", 0, {2, 3}, 6, {2, 4, 0, 0, 0}},
        SequenceCase{"EndUnknown", 0, {0, 1, 2}, std::nullopt, {3, 0, 0, 0, 0}},
        SequenceCase{"NothingArrived", 0, {}, 3, {0, 3, 0, 0, 0}},
        SequenceCase{"Duplicated", 0, {0, 1, 1, 2, 1}, 3, {3, 0, 2, 0, 0}},
        // Out of order: arrived after a higher number had.
        SequenceCase{"Swapped", 0, {0, 2, 1, 3}, 4, {4, 0, 0, 1, 0}},
        SequenceCase{"OvertakenTwice", 0, {0, 3, 1, 2}, 4, {4, 0, 0, 2, 0}},
        SequenceCase{"LateDuplicateIsNotOutOfOrder", 0, {0, 1, 2, 1}, 3, {3, 0, 1, 0, 0}},
        // Watching from the middle of a run: counts start at the lowest.
        SequenceCase{
            "StartUnknown", std::nullopt, {100, 101, 99, 103}, std::nullopt, {4, 1, 0, 1, 0}},
        // Far ahead: counted, but it neither moves the window nor adds losses.
        SequenceCase{"FarAhead", 0, {0, 1, uint64_t{1} << 40, 2}, 3, {3, 0, 0, 0, 1}},
        SequenceCase{"FarFirst", 0, {uint64_t{1} << 62, 0, 1}, 2, {2, 0, 0, 0, 1}},
        // The window slides: a number's bit is taken over by the one a
        // window later, and a number more than a window behind is too late.
        SequenceCase{"WindowSlides",
                     0,
                     {0, 1, kWindow, kWindow, 1, 0, 2},
                     kWindow + 1,
                     {4, kWindow - 3, 2, 1, 1}},
        SequenceCase{
            "JustInsideTheWindow", 0, {kWindow - 1, 0}, kWindow, {2, kWindow - 2, 0, 1, 0}}),
    [](const testing::TestParamInfo<SequenceCase>& param) { return param.param.name; });

TEST(RunArrivalsTest, LatencyFiguresAreExactOrWithinTheirPrecision) {
    RunArrivals run(1, 0);
    // Transit of 1 to 1000 microseconds, arriving in order.
    for (uint64_t i = 0; i < 1000; ++i)
        run.Arrive(i, 1'000'000, 1'000'000 + static_cast<int64_t>(i + 1) * 1000);
    const ArrivalFigures figures = run.Figures();
    EXPECT_EQ(figures.latencyMinNs, 1000);
    EXPECT_EQ(figures.latencyMaxNs, 1'000'000);
    EXPECT_EQ(figures.latencyAverageNs, 500'500);
    EXPECT_NEAR(static_cast<double>(figures.latencyMedianNs), 500'000, 500'000 / 128.0);
    EXPECT_NEAR(static_cast<double>(figures.latency99Ns), 990'000, 990'000 / 128.0);
}

TEST(RunArrivalsTest, ShortAndNegativeLatenciesStayInRange) {
    RunArrivals run(1, 0);
    run.Arrive(0, 100, 40);  // the sender's clock ahead
    run.Arrive(1, 100, 150);
    run.Arrive(2, 100, 200);
    const ArrivalFigures figures = run.Figures();
    EXPECT_EQ(figures.latencyMinNs, -60);
    EXPECT_EQ(figures.latencyMedianNs, 50);
    EXPECT_EQ(figures.latency99Ns, 100);
    EXPECT_EQ(figures.latencyAverageNs, 30);
}

// RFC 3550's jitter: the clock offset of another host cancels out.
TEST(RunArrivalsTest, JitterFollowsTransitChangesWhateverTheClockOffset) {
    for (const int64_t offset : {int64_t{0}, int64_t{-3'600'000'000'000}}) {
        RunArrivals steady(1, 0);
        RunArrivals alternating(2, 0);
        for (uint64_t i = 0; i < 400; ++i) {
            const int64_t sent = static_cast<int64_t>(i) * 10'000 + offset;
            steady.Arrive(i, sent, static_cast<int64_t>(i) * 10'000 + 5000);
            alternating.Arrive(i, sent, static_cast<int64_t>(i) * 10'000 + 5000 + (i % 2) * 2000);
        }
        EXPECT_EQ(steady.Figures().jitterNs, 0) << offset;
        EXPECT_NEAR(static_cast<double>(alternating.Figures().jitterNs), 2000, 20) << offset;
    }
}

StampReading Stamped(uint64_t run, uint64_t sequence) {
    return {StampFound::Stamped, {run, sequence, 0}};
}

TEST(ArrivalCounterTest, KeepsRunsApartAndCountsTheRestAside) {
    ArrivalCounter counter({});
    counter.Count(Stamped(0xa, 0), 1);
    counter.Count(Stamped(0xb, 5), 1);
    counter.Count(Stamped(0xa, 1), 1);
    counter.Count({StampFound::Damaged, {}}, 1);
    counter.Count({StampFound::None, {}}, 1);
    const std::vector<ArrivalFigures> runs = counter.Figures();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].run, 0xau);
    EXPECT_EQ(runs[0].received, 2);
    EXPECT_EQ(runs[1].run, 0xbu);
    EXPECT_EQ(runs[1].received, 1);
    EXPECT_EQ(counter.GetTotals().frames, 5);
    EXPECT_EQ(counter.GetTotals().foreign, 1);
    EXPECT_EQ(counter.GetTotals().damaged, 1);
    EXPECT_EQ(counter.GetTotals().unstamped, 1);
    EXPECT_EQ(counter.Received(), 3);
}

TEST(ArrivalCounterTest, OneRunAskedForMakesEveryOtherForeign) {
    ArrivalCounter counter({.run = 0xa, .firstSequence = 0});
    counter.Count(Stamped(0xb, 0), 1);
    const std::vector<ArrivalFigures> before = counter.Figures(4);
    ASSERT_EQ(before.size(), 1u) << "the run is reported though none of it came";
    EXPECT_EQ(before[0].lost, 4);
    counter.Count(Stamped(0xa, 1), 1);
    EXPECT_EQ(counter.Figures(4)[0].lost, 3);
    EXPECT_EQ(counter.GetTotals().foreign, 1);
    EXPECT_EQ(counter.Lost(), 1) << "live: sequence 0 is missing";
}

TEST(ArrivalCounterTest, RunsBeyondTheMostAreForeign) {
    ArrivalCounter counter({});
    for (uint64_t run = 0; run <= ArrivalCounter::kMostRuns; ++run)
        counter.Count(Stamped(run, 0), 1);
    EXPECT_EQ(counter.Figures().size(), ArrivalCounter::kMostRuns);
    EXPECT_EQ(counter.GetTotals().foreign, 1);
}

}  // namespace
