// The index of a capture's frames and the rows read again from it, against
// the listing that reads the file from start to end.
#include "CaptureFrameIndex.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "CaptureFrameRows.h"
#include "CaptureImport.h"
#include "CapturedFrames.h"

namespace {

void Put32(Bytes& out, uint32_t value, bool bigEndian) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (bigEndian ? 24 - 8 * i : 8 * i)));
}

// A pcapng block: type, length, body padded to 32 bits, length again.
void PutBlock(Bytes& file, uint32_t type, const Bytes& body, bool bigEndian = false) {
    const auto length = static_cast<uint32_t>(12 + (body.size() + 3) / 4 * 4);
    Put32(file, type, bigEndian);
    Put32(file, length, bigEndian);
    file.insert(file.end(), body.begin(), body.end());
    file.resize(file.size() + (length - 12 - body.size()));
    Put32(file, length, bigEndian);
}

Bytes Fields(std::initializer_list<uint32_t> fields, bool bigEndian = false) {
    Bytes body;
    for (uint32_t field : fields)
        Put32(body, field, bigEndian);
    return body;
}

Bytes Joined(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

void PutSection(Bytes& file, bool bigEndian) {
    // Byte-order magic, version 1.0, section length unknown.
    PutBlock(file, 0x0a0d0d0a,
             Fields({0x1a2b3c4d, bigEndian ? 0x00010000u : 0x00000001u, ~0u, ~0u}, bigEndian),
             bigEndian);
}

void PutInterface(Bytes& file, uint32_t linkType, bool bigEndian = false) {
    // Link type and reserved in the first word, snapshot length unlimited.
    PutBlock(file, 1, Fields({bigEndian ? linkType << 16 : linkType, 0}, bigEndian), bigEndian);
}

void PutEnhancedPacket(Bytes& file, uint32_t interface, const Bytes& frame,
                       bool bigEndian = false) {
    const auto length = static_cast<uint32_t>(frame.size());
    PutBlock(file, 6, Joined(Fields({interface, 0, 0, length, length}, bigEndian), frame),
             bigEndian);
}

class CaptureFrameIndexTest : public ::testing::Test {
protected:
    void TearDown() override { unlink(m_path.c_str()); }

    void WriteFile(const Bytes& bytes) {
        std::ofstream(m_path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // The index of the file, built to its end.
    void BuildIndex(CaptureFrameIndex& index) {
        const CaptureReadResult opened = index.Open();
        ASSERT_TRUE(opened.ok) << opened.message;
        index.Build(std::stop_source().get_token());
    }

    std::vector<CapturedCase> m_table = CapturedFrameTable();
    std::string m_path = ::testing::TempDir() + "capture_index_" + std::to_string(getpid());
};

TEST_F(CaptureFrameIndexTest, RowsReadAgainInAnyOrderAreTheFramesTheToolsNumber) {
    const Bytes ethernet = m_table[0].bytes;  // 47 bytes
    const Bytes ipv6 = m_table[3].bytes;      // 78 bytes
    const Bytes arp = m_table[7].bytes;       // 42 bytes
    const Bytes rawIp(ethernet.begin() + 14, ethernet.end());
    Bytes file;
    PutSection(file, false);
    PutInterface(file, 1);
    PutBlock(file, 0x00000bad, Fields({123, 0x04030201}));  // custom block, copied
    PutEnhancedPacket(file, 0, ethernet);
    PutInterface(file, 101);  // raw IP, described after a packet
    PutEnhancedPacket(file, 1, rawIp);
    PutBlock(file, 0x40000bad, Fields({123}));  // custom block, not copied
    PutBlock(file, 4, {});                      // name resolution, empty
    PutBlock(file, 3, Joined(Fields({static_cast<uint32_t>(ipv6.size())}), ipv6));  // simple
    PutSection(file, true);  // a big-endian section with an interface of its own
    PutInterface(file, 1, true);
    PutEnhancedPacket(file, 0, arp, true);
    WriteFile(file);

    CaptureFrameIndex index(m_path);
    BuildIndex(index);
    const CaptureFrameIndex::Progress progress = index.GetProgress();
    EXPECT_TRUE(progress.finished);
    EXPECT_TRUE(progress.result.ok) << progress.result.message;
    EXPECT_EQ(progress.frames, 4);
    EXPECT_EQ(progress.bytesRead, file.size());
    EXPECT_EQ(progress.longestFrame, ipv6.size());

    const CaptureListing listing = ListCaptureFrames(m_path);
    ASSERT_EQ(listing.frames.size(), 4u);
    const struct {
        size_t length;
        uint32_t linkType;
    } expected[] = {{ethernet.size(), 1}, {rawIp.size(), 101}, {ipv6.size(), 1}, {arp.size(), 1}};
    CaptureFrameRows rows(index);
    for (const int64_t number : {4, 2, 1, 3, 4, 1}) {
        const CaptureFrameEntry* row = rows.Row(number);
        ASSERT_NE(row, nullptr) << number;
        const CaptureFrameEntry& listed = listing.frames[static_cast<size_t>(number - 1)];
        EXPECT_EQ(row->number, number);
        EXPECT_EQ(row->length, expected[number - 1].length) << number;
        EXPECT_EQ(row->linkType, expected[number - 1].linkType) << number;
        EXPECT_EQ(row->length, listed.length) << number;
        EXPECT_EQ(row->summary, listed.summary) << number;
    }
    EXPECT_EQ(rows.Row(4)->summary, "Ethernet ARP 192.0.2.1 > 192.0.2.2 operation 2");
    EXPECT_EQ(rows.Row(5), nullptr);
    EXPECT_EQ(rows.Row(0), nullptr);
}

TEST_F(CaptureFrameIndexTest, AClassicPcapReadsAgainFromEveryRecord) {
    std::vector<Bytes> frames;
    for (const CapturedCase& c : m_table)
        frames.push_back(c.bytes);
    WriteClassicPcap(m_path, frames);
    CaptureFrameIndex index(m_path);
    BuildIndex(index);
    ASSERT_EQ(index.GetProgress().frames, static_cast<int64_t>(frames.size()));
    const CaptureListing listing = ListCaptureFrames(m_path);
    CaptureFrameRows rows(index);
    // Backwards: every row seeks.
    for (auto number = static_cast<int64_t>(frames.size()); number >= 1; --number) {
        const CaptureFrameEntry* row = rows.Row(number);
        ASSERT_NE(row, nullptr) << number;
        EXPECT_EQ(row->length, frames[static_cast<size_t>(number - 1)].size()) << number;
        EXPECT_EQ(row->summary, listing.frames[static_cast<size_t>(number - 1)].summary) << number;
    }
}

TEST_F(CaptureFrameIndexTest, AFileThatBreaksOffKeepsTheFramesBeforeAndOneCutSinceReadsNoRow) {
    WriteClassicPcap(m_path, {m_table[0].bytes, m_table[1].bytes, m_table[2].bytes});
    const off_t whole = 24 + 3 * 16 +
                        static_cast<off_t>(m_table[0].bytes.size() + m_table[1].bytes.size() +
                                           m_table[2].bytes.size());
    ASSERT_EQ(truncate(m_path.c_str(), whole - 1), 0);  // the third record breaks off
    CaptureFrameIndex index(m_path);
    BuildIndex(index);
    const CaptureFrameIndex::Progress progress = index.GetProgress();
    EXPECT_EQ(progress.frames, 2);
    EXPECT_FALSE(progress.result.ok);
    EXPECT_EQ(progress.result.message.rfind("キャプチャファイルを最後まで読めません。", 0), 0u)
        << progress.result.message;

    // Cut again after it was indexed: the second record breaks off.
    ASSERT_EQ(truncate(m_path.c_str(), 24 + 16 + static_cast<off_t>(m_table[0].bytes.size()) + 3),
              0);
    CaptureFrameRows rows(index);
    EXPECT_EQ(rows.Row(2), nullptr);
    ASSERT_NE(rows.Row(1), nullptr) << "a row that fails leaves the others readable";
    EXPECT_EQ(rows.Row(1)->length, m_table[0].bytes.size());
}

TEST_F(CaptureFrameIndexTest, AStoppedPassEndsAtOnceWithTheFramesFoundSoFar) {
    WriteClassicPcap(m_path, std::vector<Bytes>(50000, m_table[0].bytes));
    CaptureFrameIndex index(m_path);
    ASSERT_TRUE(index.Open().ok);
    std::stop_source stop;
    stop.request_stop();
    index.Build(stop.get_token());
    CaptureFrameIndex::Progress progress = index.GetProgress();
    EXPECT_TRUE(progress.finished);
    EXPECT_TRUE(progress.result.ok);
    EXPECT_EQ(progress.frames, 0);

    // In the background: destroying the index stops and joins the pass.
    CaptureFrameIndex background(m_path);
    ASSERT_TRUE(background.Open().ok);
    std::atomic<bool> finished = false;
    background.BuildInBackground([&finished] { finished = true; });
    background.Stop();
    while (!finished)
        std::this_thread::yield();
    progress = background.GetProgress();
    EXPECT_TRUE(progress.finished);
    EXPECT_LT(progress.frames, 50000);
}

TEST_F(CaptureFrameIndexTest, OpenRefusesWhatIsNoCapture) {
    WriteFile(HexBytes("0102030405060708"));
    CaptureFrameIndex index(m_path);
    const CaptureReadResult opened = index.Open();
    EXPECT_FALSE(opened.ok);
    EXPECT_EQ(opened.message,
              "キャプチャファイル(pcap/pcapng)として読み込めません。\n"
              "pcap でも pcapng でもありません。");
    CaptureFrameIndex missing(m_path + "-missing");
    EXPECT_FALSE(missing.Open().ok);
}

}  // namespace
