#include "CaptureImport.h"

#include <gtest/gtest.h>
#include <pcap/pcap.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "CapturedFrames.h"
#include "SendTestSupport.h"

namespace {

class CaptureImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const CapturedCase& c : m_table)
            m_frames.push_back(c.bytes);
    }
    void TearDown() override {
        for (const std::string& path : m_paths)
            unlink(path.c_str());
    }
    std::string PathOf(const char* name) {
        m_paths.push_back(::testing::TempDir() + "capture_import_" + std::to_string(getpid()) +
                          "_" + name);
        return m_paths.back();
    }

    std::vector<CapturedCase> m_table = CapturedFrameTable();
    std::vector<Bytes> m_frames;
    std::vector<std::string> m_paths;
};

TEST_F(CaptureImportTest, EveryFrameOfAPcapAndAPcapngFileImportsByteForByte) {
    const std::string pcap = PathOf("frames.pcap");
    const std::string pcapng = PathOf("frames.pcapng");
    WriteClassicPcap(pcap, m_frames);
    WritePcapng(pcapng, m_frames);
    for (const std::string& path : {pcap, pcapng}) {
        for (size_t i = 0; i < m_table.size(); ++i) {
            const CaptureImport result = ImportCaptureFrame(path, static_cast<int>(i) + 1);
            ASSERT_TRUE(result.ok) << path << ": " << result.message;
            EXPECT_EQ(BuiltFrame(result.definition, 0), m_table[i].bytes)
                << path << ": " << m_table[i].name;
            EXPECT_EQ(result.definition.m_networkLayer, m_table[i].network) << m_table[i].name;
        }
    }
}

TEST_F(CaptureImportTest, ListsEveryFrameWithItsLengthAndSummary) {
    const std::string path = PathOf("list.pcapng");
    WritePcapng(path, {m_frames[0], m_frames[3], m_frames[7], m_frames[10], Bytes(10, 0)});
    const CaptureListing listing = ListCaptureFrames(path);
    ASSERT_TRUE(listing.ok) << listing.message;
    ASSERT_EQ(listing.frames.size(), 5u);
    const struct {
        size_t length;
        const char* summary;
    } expected[] = {
        {47, "Ethernet IPv4 UDP 192.0.2.1:1024 > 198.51.100.2:1024"},
        {78, "Ethernet IPv6 TCP [2001:db8::1]:49152 > [2001:db8:0:1:0:1:0:2]:80"},
        {42, "Ethernet ARP 192.0.2.1 > 192.0.2.2 operation 2"},
        {60, "802.3 02:00:5e:00:00:01 > 01:80:c2:00:00:00"},
        {10, ""},  // shorter than an Ethernet header: nothing to say
    };
    for (size_t i = 0; i < listing.frames.size(); ++i) {
        EXPECT_EQ(listing.frames[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(listing.frames[i].length, expected[i].length) << i;
        EXPECT_EQ(listing.frames[i].summary, expected[i].summary) << i;
    }
}

TEST_F(CaptureImportTest, AnInterfaceOfAnotherLinkTypeLeavesTheEthernetFramesImportable) {
    const std::string path = PathOf("interfaces.pcapng");
    const Bytes ipv4 = Bytes(m_frames[0].begin() + 14, m_frames[0].end());  // raw IP
    WritePcapngInterfaces(path, {101, 1}, {{1, m_frames[0]}, {0, ipv4}, {1, m_frames[3]}});
    const CaptureListing listing = ListCaptureFrames(path);
    ASSERT_TRUE(listing.ok) << listing.message;
    ASSERT_EQ(listing.frames.size(), 3u);
    EXPECT_EQ(listing.frames[0].summary, "Ethernet IPv4 UDP 192.0.2.1:1024 > 198.51.100.2:1024");
    EXPECT_EQ(listing.frames[1].summary, "イーサネット以外(リンク種別 RAW)");
    EXPECT_EQ(listing.frames[1].linkType, 101u);
    EXPECT_EQ(listing.frames[2].number, 3);

    for (const int number : {1, 3}) {
        const CaptureImport imported = ImportCaptureFrame(path, number);
        ASSERT_TRUE(imported.ok) << number << ": " << imported.message;
        EXPECT_EQ(BuiltFrame(imported.definition, 0), m_frames[number == 1 ? 0 : 3]);
    }
    EXPECT_EQ(ImportCaptureFrame(path, 2).message,
              "イーサネット以外のキャプチャ(リンク種別 RAW)は読み込めません。");
}

// Frames up to the largest import whatever they carry; a longer one is
// refused with its size and the limit.
TEST_F(CaptureImportTest, FramesUpToTheLargestImportAndALongerOneIsRefusedWithItsSize) {
    const auto frameOf = [](size_t length) {
        Bytes frame = HexBytes("02 00 00 00 00 02 02 00 00 00 00 01 88 b5");
        frame.resize(length, 0x5a);
        return frame;
    };
    const std::string path = PathOf("largest.pcapng");
    WritePcapng(path, {frameOf(262073), frameOf(262144), frameOf(262145)});
    for (int number : {1, 2}) {
        const CaptureImport result = ImportCaptureFrame(path, number);
        ASSERT_TRUE(result.ok) << number << ": " << result.message;
        EXPECT_EQ(BuiltFrame(result.definition, 0), frameOf(number == 1 ? 262073 : 262144));
    }
    const CaptureImport refused = ImportCaptureFrame(path, 3);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(
        refused.message,
        "フレーム 3 は 262145 バイトで、フレームの上限 262144 バイトを超えるため読み込めません。");
}

TEST_F(CaptureImportTest, RefusesWhatItCannotImportWithAReason) {
    const std::string text = PathOf("not-a-capture.pcap");
    std::ofstream(text) << "frame count,interval\n1,1000\n";
    const std::string raw = PathOf("raw-ip.pcap");
    WriteClassicPcap(raw, {m_frames[0]}, DLT_RAW);  // IP without Ethernet
    const std::string cooked = PathOf("linux-cooked.pcapng");
    WritePcapng(cooked, {m_frames[0]}, 113);
    const std::string frames = PathOf("two.pcap");
    WriteClassicPcap(frames, {m_frames[0], Bytes(13, 0xFF)});
    const std::string cut = PathOf("cut.pcap");
    WriteClassicPcap(cut, {m_frames[0], m_frames[1]});
    truncate(cut.c_str(), 24 + 16 + 47 + 16 + 20);  // the second frame breaks off

    const struct {
        std::string path;
        int frame;
        const char* reason;
    } refusals[] = {
        {text, 1, "キャプチャファイル(pcap/pcapng)として読み込めません。"},
        {PathOf("missing.pcap"), 1, "キャプチャファイル(pcap/pcapng)として読み込めません。"},
        {raw, 1, "イーサネット以外のキャプチャ(リンク種別 RAW)は読み込めません。"},
        {cooked, 1, "イーサネット以外のキャプチャ(リンク種別 LINUX_SLL)は読み込めません。"},
        {frames, 3, "フレーム 3 はありません。このキャプチャのフレームは 2 個です。"},
        {frames, 0, "フレーム番号には1以上の値を指定してください。"},
        {frames, 2,
         "フレーム 2 は 13 バイトで、イーサネットヘッダ(14 バイト)より短いため読み込めません。"},
        {cut, 2, "キャプチャファイルを最後まで読めません。"},
    };
    for (const auto& refusal : refusals) {
        const CaptureImport result = ImportCaptureFrame(refusal.path, refusal.frame);
        EXPECT_FALSE(result.ok) << refusal.path;
        EXPECT_EQ(result.message.rfind(refusal.reason, 0), 0u)
            << refusal.path << " " << refusal.frame << ": " << result.message;
    }
    EXPECT_TRUE(ImportCaptureFrame(cut, 1).ok) << "frames before the break stay readable";
    EXPECT_FALSE(ListCaptureFrames(text).ok);
    EXPECT_FALSE(ListCaptureFrames(cut).ok);
}

}  // namespace
