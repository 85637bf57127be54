// The pacing arithmetic: when each frame is due, and when a run fell short.
#include "SendPacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using Clock = SendPacer::Clock;
using std::chrono::microseconds;

// The due times of frames of the given lengths, in microseconds from the start.
std::vector<double> DueTimes(const Pace& pace, const std::vector<int>& lengths) {
    const Clock::time_point start{};
    SendPacer pacer(pace);
    pacer.Begin(start);
    std::vector<double> due;
    for (const int length : lengths) {
        due.push_back(std::chrono::duration<double, std::micro>(pacer.NextDue() - start).count());
        pacer.Take(length);
    }
    return due;
}

Pace PaceFor(const char* rate, int burst = 1, bool wireOverhead = false,
             std::optional<int> linkSpeedMbit = std::nullopt) {
    return PaceOf(*TransmitRate::FromText(rate), burst, wireOverhead, linkSpeedMbit).value();
}

TEST(SendPacer, FramesAreDueWhenTheFramesBeforeThemHaveHadTheirShare) {
    struct Case {
        const char* what;
        Pace pace;
        std::vector<int> lengths;
        std::vector<double> dueMicroseconds;
    };
    const Case cases[] = {
        {"frames a second", PaceFor("1000"), {60, 1514, 60}, {0, 1000, 2000}},
        {"bits of the frame as handed", PaceFor("48kbit"), {60, 60, 60}, {0, 10000, 20000}},
        {"lengths that differ", PaceFor("8kbit"), {100, 200, 50}, {0, 100000, 300000}},
        // 60 + 24 bytes: 672 bits; a 42-byte frame is padded to 60 first.
        {"with the wire's overhead", PaceFor("67.2kbit", 1, true), {60, 42, 60}, {0, 10000, 20000}},
        {"bursts of three",
         PaceFor("30", 3),
         {60, 60, 60, 60, 60, 60, 60},
         {0, 0, 0, 100000, 100000, 100000, 200000}},
        {"bursts of bits",
         PaceFor("9.6kbit", 2),
         {60, 60, 60, 60, 60},
         {0, 0, 100000, 100000, 200000}},
        // 25 % of 1000 Mbit/s, (1514 + 24) * 8 bits a frame.
        {"a share of the link", PaceFor("25%", 1, false, 1000), {1514, 1514}, {0, 49.216}},
    };
    for (const Case& c : cases) {
        const std::vector<double> due = DueTimes(c.pace, c.lengths);
        ASSERT_EQ(due.size(), c.dueMicroseconds.size()) << c.what;
        for (size_t i = 0; i < due.size(); ++i)
            EXPECT_NEAR(due[i], c.dueMicroseconds[i], 0.01) << c.what << ", frame " << i;
    }
}

TEST(SendPacer, AShareOfALinkNeedsItsSpeed) {
    const TransmitRate quarter = *TransmitRate::FromText("25%");
    EXPECT_FALSE(PaceOf(quarter, 1, false, std::nullopt));
    EXPECT_FALSE(PaceOf(quarter, 1, false, 0));
    const std::optional<Pace> pace = PaceOf(quarter, 1, false, 10000);
    ASSERT_TRUE(pace);
    EXPECT_DOUBLE_EQ(pace->perSecond, 2.5e9);
    EXPECT_TRUE(pace->wireOverhead) << "the link's speed counts the wire's overhead";
    // Other units need no speed.
    EXPECT_TRUE(PaceOf(*TransmitRate::FromText("10Mbit"), 1, false, std::nullopt));
}

// What a setting asks for on an interface; a loopback reports no speed.
TEST(SendPacer, ASettingIsRefusedWithTheReason) {
    RateSetting setting;
    EXPECT_FALSE(ChoosePace(setting, "lo").pace) << "an empty rate paces by the interval";
    EXPECT_TRUE(ChoosePace(setting, "lo").refusal.empty());

    setting.m_rate = "10Mbit";
    setting.m_burst = 4;
    const PaceChoice bits = ChoosePace(setting, "lo");
    ASSERT_TRUE(bits.pace);
    EXPECT_EQ(bits.pace->burst, 4);
    EXPECT_EQ(bits.rate->Text(), "10Mbit");

    setting.m_rate = "25%";
    EXPECT_EQ(ChoosePace(setting, "lo").refusal,
              "lo はリンク速度を報告しないため、リンク速度に対する割合 (25%) では送信できません。");
    setting.m_rate = "fast";
    EXPECT_NE(ChoosePace(setting, "lo").refusal.find("送信レート「fast」"), std::string::npos);
    setting.m_rate = "100";
    setting.m_burst = 0;
    EXPECT_NE(ChoosePace(setting, "lo").refusal.find("(バースト 0)"), std::string::npos);
}

TEST(SendPacer, AShortfallIsTheRateTheLastFrameKept) {
    const Clock::time_point start{};
    SendPacer pacer(PaceFor("1000"));
    pacer.Begin(start);
    for (int i = 0; i < 11; ++i)
        pacer.Take(60);  // the last due at 10 ms
    const TransmitRate asked = *TransmitRate::FromText("1000");
    EXPECT_FALSE(ShortfallOf(pacer, asked, start + microseconds(15000))) << "a late wake-up";
    const std::optional<RateShortfall> late =
        ShortfallOf(pacer, asked, start + microseconds(30000));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->asked.Text(), "1000");
    EXPECT_EQ(late->achieved.Text(), "333.3") << "to four digits";

    SendPacer longRun(PaceFor("10Mbit"));
    longRun.Begin(start);
    for (int i = 0; i < 200001; ++i)
        longRun.Take(1250);  // 1 ms a frame: the last due at 200 s
    const TransmitRate bits = *TransmitRate::FromText("10Mbit");
    EXPECT_FALSE(ShortfallOf(longRun, bits, start + std::chrono::milliseconds(201000)))
        << "within 1 %";
    const std::optional<RateShortfall> shortRun =
        ShortfallOf(longRun, bits, start + std::chrono::milliseconds(250000));
    ASSERT_TRUE(shortRun);
    EXPECT_EQ(shortRun->achieved.Text(), "8Mbit");

    SendPacer one(PaceFor("1"));
    one.Begin(start);
    one.Take(60);
    EXPECT_FALSE(ShortfallOf(one, asked, start + std::chrono::seconds(5)))
        << "one frame has no rate";
}

}  // namespace
