// The capture reader on files written byte by byte, each field's layout
// noted beside it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "CaptureFile.h"
#include "CapturedFrames.h"

namespace {

struct Frame {
    int64_t number;
    uint32_t linkType;
    Bytes bytes;
    uint32_t originalLength;

    bool operator==(const Frame&) const = default;
};

void PrintTo(const Frame& frame, std::ostream* out) {
    *out << "frame " << frame.number << " link " << frame.linkType << " of " << frame.bytes.size()
         << "/" << frame.originalLength << " bytes";
}

// pcapng, little-endian: section header (type, length 28, byte-order magic,
// version 1.0, section length unknown, length) and an Ethernet interface
// (type 1, length 20, link type 1, reserved, snapshot length 0, length).
const std::string kSection = "0a0d0d0a 1c000000 4d3c2b1a 0100 0000 ffffffff ffffffff 1c000000";
const std::string kInterface = "01000000 14000000 0100 0000 00000000 14000000";
// At 48: an enhanced packet block of interface 0 with one byte, ff.
const std::string kPacket =
    "06000000 24000000 00000000 00000000 00000000 01000000 01000000 ff000000 24000000";
// Classic pcap, little-endian, microseconds: magic, version 2.4, zone,
// accuracy, snapshot length 262144, Ethernet.
const std::string kPcapHeader = "d4c3b2a1 0200 0400 00000000 00000000 00000400 01000000";

class CaptureReaderTest : public ::testing::Test {
protected:
    void TearDown() override { unlink(m_path.c_str()); }

    // Reads the file of those bytes, keeping its frames in m_frames.
    CaptureReadResult Read(const std::string& hex) {
        const Bytes bytes = HexBytes(hex);
        std::ofstream(m_path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        m_frames.clear();
        m_timestamps.clear();
        return ReadCaptureFrames(m_path, [this](const CapturedFrame& frame) {
            m_frames.push_back({frame.number, frame.linkType,
                                Bytes(frame.bytes, frame.bytes + frame.length),
                                frame.originalLength});
            m_timestamps.push_back(frame.timestampNs);
            return true;
        });
    }

    std::string m_path = ::testing::TempDir() + "capture_reader_" + std::to_string(getpid());
    std::vector<Frame> m_frames;
    std::vector<int64_t> m_timestamps;
};

TEST_F(CaptureReaderTest, ReadsEveryFrameWithItsInterfacesLinkTypeAndTheToolsNumber) {
    const struct {
        const char* name;
        std::string file;
        std::vector<Frame> frames;
    } cases[] = {
        {"pcap, little-endian, microseconds",
         kPcapHeader + "01000000 00000000 03000000 05000000 aabbcc"  // time, captured 3 of 5, bytes
                       "02000000 00000000 00000000 3c000000",        // nothing captured of 60
         {{1, 1, {0xAA, 0xBB, 0xCC}, 5}, {2, 1, {}, 60}}},
        {"pcap, big-endian, nanoseconds, raw IP",
         "a1b23c4d 0002 0004 00000000 00000000 00040000 00000065"  // link type 101
         "00000001 00000000 00000002 00000002 4500",
         {{1, 101, {0x45, 0x00}, 2}}},
        {"pcapng, two interfaces, custom and other blocks between the packets",
         kSection +
             "01000000 14000000 0100 0000 04000000 14000000"  // interface 0: Ethernet, snap 4
             "01000000 20000000 6500 0000 40000000"           // interface 1: raw IP, snap 64,
             "0200 0300 65746800 0000 0000 20000000"          // named "eth", options end
             "06000000 24000000 00000000 00000000 00000000"   // enhanced, interface 0, time
             "03000000 03000000 aabbcc00 24000000"            // captured 3 of 3, padded
             "ad0b0000 14000000 7b000000 01020304 14000000"   // custom block, copied
             "06000000 24000000 01000000 00000000 00000000"   // enhanced, interface 1
             "04000000 3c000000 45000014 24000000"            // captured 4 of 60
             "ad0b0040 10000000 7b000000 10000000"            // custom block, not copied
             "03000000 18000000 06000000 01020304 05060000"   // simple: 6 bytes, snap 4 of
             "18000000"                                       // interface 0 keeps 4
             "04000000 0c000000 0c000000"                     // name resolution, empty
             "02000000 24000000 0100 0000 00000000 00000000"  // obsolete packet, interface 1
             "02000000 02000000 45000000 24000000",           // captured 2 of 2
         {{1, 1, {0xAA, 0xBB, 0xCC}, 3},
          {2, 101, {0x45, 0x00, 0x00, 0x14}, 60},
          {3, 1, {0x01, 0x02, 0x03, 0x04}, 6},
          {4, 101, {0x45, 0x00}, 2}}},
        {"pcapng, a big-endian section then a little-endian one with interfaces of its own",
         "0a0d0d0a 0000001c 1a2b3c4d 0001 0000 ffffffff ffffffff 0000001c"
         "00000001 00000014 0001 0000 00000000 00000014"  // Ethernet
         "00000006 00000024 00000000 00000000 00000000 00000001 00000001 ff000000 00000024" +
             kSection +
             "01000000 14000000 7100 0000 00000000 14000000"  // Linux cooked
             "06000000 24000000 00000000 00000000 00000000 01000000 01000000 ee000000 24000000",
         {{1, 1, {0xFF}, 1}, {2, 113, {0xEE}, 1}}},
    };
    for (const auto& c : cases) {
        const CaptureReadResult read = Read(c.file);
        EXPECT_TRUE(read.ok) << c.name << ": " << read.message;
        EXPECT_EQ(m_frames, c.frames) << c.name;
    }
}

// A replay paces frames by these, so every resolution a file can state counts.
TEST_F(CaptureReaderTest, TimeStampsInNanosecondsAtTheFilesResolution) {
    const struct {
        const char* name;
        std::string file;
        std::vector<int64_t> nanoseconds;
    } cases[] = {
        {"pcap, microseconds",
         kPcapHeader + "02000000 20a10700 01000000 01000000 ff",  // 2 s 500000 us
         {2500000000}},
        {"pcap, nanoseconds",
         "4d3cb2a1 0200 0400 00000000 00000000 00000400 01000000"
         "02000000 05000000 01000000 01000000 ff",  // 2 s 5 ns
         {2000000005}},
        {"pcapng: default microseconds, if_tsresol of ten and of two, if_tsoffset, and a simple "
         "packet that keeps the time before",
         kSection + kInterface +
             "01000000 2c000000 0100 0000 00000000"  // interface 1: nanoseconds,
             "0900 0100 09000000"                    // if_tsresol 9
             "0e00 0800 0a000000 00000000"           // if_tsoffset 10 s
             "0000 0000 2c000000"                    // options end
             "01000000 20000000 0100 0000 00000000"  // interface 2: 2^-10 s
             "0900 0100 8a000000 0000 0000 20000000"
             "06000000 24000000 00000000 00000000 40420f00 01000000 01000000 ff000000 24000000"
             "06000000 24000000 01000000 00000000 e8030000 01000000 01000000 ff000000 24000000"
             "06000000 24000000 02000000 00000000 00060000 01000000 01000000 ff000000 24000000"
             "03000000 14000000 01000000 ff000000 14000000",
         {1000000000, 10000001000, 1500000000, 1500000000}},
    };
    for (const auto& c : cases) {
        const CaptureReadResult read = Read(c.file);
        EXPECT_TRUE(read.ok) << c.name << ": " << read.message;
        EXPECT_EQ(m_timestamps, c.nanoseconds) << c.name;
    }
}

TEST_F(CaptureReaderTest, RefusesDamageWithWhereItIsAndKeepsTheFramesBefore) {
    const char* notCapture = "キャプチャファイル(pcap/pcapng)として読み込めません。\n";
    const char* brokenOff = "キャプチャファイルを最後まで読めません。\n";
    const std::string pcapng = kSection + kInterface + kPacket;  // the next block at 84
    const struct {
        std::string file;
        size_t framesBefore;
        const char* failure;
        const char* reason;
    } cases[] = {
        {"", 0, notCapture, "pcap でも pcapng でもありません。"},
        {"d4c3b2a1 0200", 0, notCapture, "0 バイト目からのレコードが途中で切れています。"},
        {"0a0d0d0a 1c000000 01020304 0100 0000", 0, notCapture,
         "0 バイト目からのセクションヘッダのバイト順の印が正しくありません。"},
        {"0a0d0d0a 1c000000 4d3c2b1a 0200 0000 ffffffff ffffffff 1c000000", 0, notCapture,
         "pcapng のバージョン 2.0 は読めません。"},
        {"0a0d0d0a 0c000000 4d3c2b1a 0c000000", 0, notCapture,
         "0 バイト目からのブロックの長さ 12 が正しくありません。"},
        {pcapng + "06000000 24", 1, brokenOff, "84 バイト目からのブロックが途中で切れています。"},
        {pcapng + "ad0b0000 1e000000", 1, brokenOff,
         "84 バイト目からのブロックの長さ 30 が正しくありません。"},
        {pcapng + "ad0b0000 08000000 08000000", 1, brokenOff,
         "84 バイト目からのブロックの長さ 8 が正しくありません。"},
        {pcapng + "06000000 10000000 00000000 10000000", 1, brokenOff,
         "84 バイト目からのブロックの長さ 16 が正しくありません。"},
        {pcapng + "ad0b0000 00010000 00000000", 1, brokenOff,
         "84 バイト目からのブロックの長さ 256 がファイルの残り(12 バイト)を超えています。"},
        {pcapng + "ad0b0000 fcffffff 00000000", 1, brokenOff,
         "84 バイト目からの長さ 4294967292 は上限(16777216 バイト)を超えています。"},
        {pcapng + "ad0b0000 10000000 00000000 14000000", 1, brokenOff,
         "84 バイト目からのブロックの末尾の長さ 20 が先頭の長さ 16 と違います。"},
        {pcapng +
             "06000000 24000000 01000000 00000000 00000000 01000000 01000000 ff000000 24000000",
         1, brokenOff, "84 バイト目からのパケットのインタフェース 1 が定義されていません。"},
        {pcapng +
             "06000000 24000000 00000000 00000000 00000000 05000000 05000000 ff000000 24000000",
         1, brokenOff, "84 バイト目からのパケットの長さ 5 がブロックに収まりません。"},
        {kSection + "03000000 10000000 00000000 10000000", 0, brokenOff,
         "28 バイト目からのパケットのインタフェース 0 が定義されていません。"},
        {kPcapHeader + "01000000 00000000 03000000 03000000 aabbcc 01000000", 1, brokenOff,
         "43 バイト目からのレコードが途中で切れています。"},
        {kPcapHeader + "01000000 00000000 05000000 05000000 aabbcc", 0, brokenOff,
         "24 バイト目からのレコードが途中で切れています。"},
        {kPcapHeader + "01000000 00000000 ffffffff ffffffff", 0, brokenOff,
         "24 バイト目からの長さ 4294967295 は上限(16777216 バイト)を超えています。"},
    };
    for (const auto& c : cases) {
        const CaptureReadResult read = Read(c.file);
        EXPECT_FALSE(read.ok) << c.reason;
        EXPECT_EQ(read.message, std::string(c.failure) + c.reason);
        EXPECT_EQ(m_frames.size(), c.framesBefore) << c.reason;
    }
}

// A file cut short while it is read breaks off, also where the cut meets the
// reader between two records: the file was longer when it was opened.
// Records of 40 bytes after the file's 24: its 256 kB reads end between two.
TEST_F(CaptureReaderTest, AFileCutShortWhileItIsReadBreaksOffEvenBetweenRecords) {
    WriteClassicPcap(m_path, std::vector<Bytes>(8000, Bytes(24, 0x5a)));
    int64_t frames = 0;
    const CaptureReadResult read = ReadCaptureFrames(m_path, [&](const CapturedFrame&) {
        if (++frames == 1) {
            EXPECT_EQ(truncate(m_path.c_str(), 24 + 40 * 10), 0);
        }
        return true;
    });
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message.rfind("キャプチャファイルを最後まで読めません。\n", 0), 0u)
        << read.message;
    EXPECT_GT(frames, 10);
    EXPECT_LT(frames, 8000);
}

}  // namespace
