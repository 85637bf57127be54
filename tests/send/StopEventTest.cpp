#include "StopEvent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

TEST(StopEventTest, ATestThatSeesTheRequestClearsIt) {
    StopEvent stop;
    EXPECT_FALSE(stop.Test());
    stop.Signal();
    EXPECT_TRUE(stop.Test());
    EXPECT_FALSE(stop.Test());
    stop.SignalNow();
    EXPECT_TRUE(stop.Test());
    EXPECT_FALSE(stop.Test());
}

TEST(StopEventTest, ResetDropsALateRequest) {
    StopEvent stop;
    stop.SignalNow();
    stop.Reset();
    EXPECT_FALSE(stop.Test());
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(stop.Pause(30));  // no wake-up left over either
    EXPECT_GE(Clock::now() - start, milliseconds(30));
}

TEST(StopEventTest, APlainRequestLetsThePauseRunOut) {
    StopEvent stop;
    std::thread requester([&] {
        std::this_thread::sleep_for(milliseconds(20));
        stop.Signal();
    });
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(stop.Pause(150));
    EXPECT_GE(Clock::now() - start, milliseconds(150));
    requester.join();
    EXPECT_TRUE(stop.Test());
}

TEST(StopEventTest, StopNowCutsThePauseShort) {
    StopEvent stop;
    std::thread requester([&] {
        std::this_thread::sleep_for(milliseconds(20));
        stop.SignalNow();
    });
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(stop.Pause(60000));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
    requester.join();
    EXPECT_TRUE(stop.Pause(60000));  // already requested: no wait at all
    EXPECT_TRUE(stop.Test());
}

}  // namespace
