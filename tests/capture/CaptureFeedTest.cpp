// A capture's frames as a send run takes them: in a ring frame one at a
// time (Make) or a batch of slots (Fill), ranged and looped.
#include "CaptureFeed.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CapturedFrames.h"

namespace {

class CaptureFeedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Frame i: 14 + i bytes, each byte i.
        for (uint8_t i = 1; i <= 5; ++i)
            m_frames.push_back(Bytes(14u + i, i));
        WritePcapng(m_path, m_frames);
    }
    void TearDown() override { unlink(m_path.c_str()); }

    std::string m_path = ::testing::TempDir() + "capture_feed_" + std::to_string(getpid());
    std::vector<Bytes> m_frames;
};

TEST_F(CaptureFeedTest, RangesAndLoopsComeInOrderByMakeAndByFill) {
    const struct {
        CaptureFeed::Range range;
        int loops;
        std::vector<int> numbers;  // from 1
    } cases[] = {
        {{1, 0}, 1, {1, 2, 3, 4, 5}},
        {{2, 3}, 3, {2, 3, 2, 3, 2, 3}},
        {{4, 0}, 2, {4, 5, 4, 5}},
        {{5, 9}, 1, {5}},
    };
    for (const auto& c : cases) {
        for (const bool byFill : {false, true}) {
            CaptureFeed feed(m_path, c.range, c.loops);
            ASSERT_TRUE(feed.Open().ok);
            std::vector<Bytes> got;
            std::vector<int> loops;
            for (int64_t index = 0;; ++index) {
                loops.push_back(feed.NextLoop());
                if (byFill) {
                    if (feed.Fill(index, 1) == 0)
                        break;
                    const std::span<const uint8_t> frame = feed.GetSlotFrame(0);
                    got.emplace_back(frame.begin(), frame.end());
                } else {
                    uint8_t room[64];
                    const size_t length = feed.Make(room, index);
                    if (length == FrameFeed::kEnd)
                        break;
                    got.emplace_back(room, room + length);
                }
            }
            std::vector<Bytes> expected;
            for (const int number : c.numbers)
                expected.push_back(m_frames[static_cast<size_t>(number - 1)]);
            EXPECT_EQ(got, expected) << c.range.first << "-" << c.range.last << " x" << c.loops;
            EXPECT_TRUE(feed.Result().ok);
            EXPECT_EQ(loops.front(), 1);
            EXPECT_EQ(loops[loops.size() - 2], c.loops);  // of the last frame
        }
    }
}

// Longer than the room: its length is told and nothing written; the frames
// after it come as before.
TEST_F(CaptureFeedTest, AFrameLongerThanTheRoomIsToldNotWritten) {
    CaptureFeed feed(m_path, {1, 0}, 1);
    ASSERT_TRUE(feed.Open().ok);
    uint8_t room[17] = {};
    EXPECT_EQ(feed.Make(room, 0), 15u);
    EXPECT_EQ(feed.Make(room, 1), 16u);
    EXPECT_EQ(feed.Make(room, 2), 17u);
    EXPECT_EQ(feed.Make(room, 3), 18u);
    EXPECT_EQ(room[16], 3) << "frame 4 left frame 3 where it was";
}

// A long capture streams through many reads of the file: frames that
// straddle two reads, and one longer than a read, come whole, in both formats.
TEST(CaptureFeedStreamTest, FramesAcrossManyReadsComeByteForByte) {
    std::vector<Bytes> frames;
    for (size_t i = 0; i < 900; ++i) {
        Bytes frame(i == 450 ? 262144 : 60 + i * 37 % 1455);
        for (size_t at = 0; at < frame.size(); ++at)
            frame[at] = static_cast<uint8_t>(i * 7 + at);
        frames.push_back(std::move(frame));
    }
    const std::string path = ::testing::TempDir() + "capture_stream_" + std::to_string(getpid());
    for (const bool pcapng : {false, true}) {
        if (pcapng)
            WritePcapng(path, frames);
        else
            WriteClassicPcap(path, frames);
        CaptureFeed feed(path, {1, 0}, 1);
        ASSERT_TRUE(feed.Open().ok);
        std::vector<Bytes> got;
        Bytes room(262144);
        for (int64_t index = 0;; ++index) {
            const size_t length = feed.Make(room, index);
            if (length == FrameFeed::kEnd)
                break;
            got.emplace_back(room.begin(), room.begin() + static_cast<ptrdiff_t>(length));
        }
        EXPECT_TRUE(feed.Result().ok) << feed.Result().message;
        EXPECT_TRUE(got == frames)
            << (pcapng ? "pcapng" : "pcap") << ": " << got.size() << " frames";
    }
    unlink(path.c_str());
}

}  // namespace
