#include "RunLength.h"

#include <gtest/gtest.h>

namespace {

TEST(FramesOfRunTest, NegativeCountsSendOneAndZeroMeansUntilStopped) {
    EXPECT_EQ(FramesOfRun(10), 10);
    EXPECT_EQ(FramesOfRun(-3), 1);
    EXPECT_EQ(FramesOfRun(0), 0);
}

}  // namespace
