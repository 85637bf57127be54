#include "PcapWriter.h"

#include <gtest/gtest.h>
#include <pcap/pcap.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>

#include "SendTestSupport.h"

namespace {

struct ReadBack {
    int linkType = -1;
    std::vector<Bytes> frames;
    std::vector<timeval> stamps;
};

ReadBack ReadPcap(const std::string& path) {
    ReadBack back;
    char error[PCAP_ERRBUF_SIZE] = "";
    pcap_t* file = pcap_open_offline(path.c_str(), error);
    EXPECT_NE(file, nullptr) << error;
    if (file == nullptr)
        return back;
    back.linkType = pcap_datalink(file);
    pcap_pkthdr* header = nullptr;
    const u_char* bytes = nullptr;
    while (pcap_next_ex(file, &header, &bytes) == 1) {
        EXPECT_EQ(header->caplen, header->len);
        back.frames.emplace_back(bytes, bytes + header->caplen);
        back.stamps.push_back(header->ts);
    }
    pcap_close(file);
    return back;
}

class PcapWriterTest : public ::testing::Test {
protected:
    void TearDown() override { unlink(m_path.c_str()); }
    std::string m_path =
        ::testing::TempDir() + "pcap_writer_test_" + std::to_string(getpid()) + ".pcap";
    RecordingSink m_sink;
};

TEST_F(PcapWriterTest, WritesTheFramesOfASteppedRunSpacedByTheInterval) {
    FrameDefinition def = MakeTestDefinition(4, 1500);
    def.m_headers.m_ip.m_srcIncrement = 1;
    def.m_headers.m_udp.m_dstIncrement = 2;
    const PcapWriteResult result = WritePcapFile(m_path, def, 4, timeval{1000, 900000}, m_sink);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.framesWritten, 4);

    const ReadBack back = ReadPcap(m_path);
    EXPECT_EQ(back.linkType, DLT_EN10MB);
    ASSERT_EQ(back.frames.size(), 4u);
    const long expectedStamps[4][2] = {
        {1000, 900000}, {1002, 400000}, {1003, 900000}, {1005, 400000}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(back.frames[i], BuiltFrame(def, static_cast<int>(i))) << i;
        EXPECT_EQ(back.stamps[i].tv_sec, expectedStamps[i][0]) << i;
        EXPECT_EQ(back.stamps[i].tv_usec, expectedStamps[i][1]) << i;
    }
    EXPECT_NE(back.frames[0], back.frames[1]);
}

TEST_F(PcapWriterTest, AnUnsteppedRunRepeatsOneFrame) {
    FrameDefinition def = MakeTestDefinition(3, 0);
    ASSERT_TRUE(WritePcapFile(m_path, def, 3, timeval{5, 0}, m_sink).ok);
    const ReadBack back = ReadPcap(m_path);
    ASSERT_EQ(back.frames.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.frames[i], BuiltFrame(def, 0));
        EXPECT_EQ(back.stamps[i].tv_sec, 5);
    }
}

// Each exported frame is the frame built with the varied values typed into
// the records, automatic checksums included.
TEST_F(PcapWriterTest, WritesTheVariedFieldsOfEachFrame) {
    FrameDefinition def = MakeTestDefinition(5, 0);
    VariationRow ttl;
    ttl.layer = "ip";
    ttl.field = "ttl";
    ttl.first = "10";
    ttl.step = "5";
    ttl.count = "3";
    VariationRow port;
    port.layer = "udp";
    port.field = "dstPort";
    port.mode = DecrementMode;
    port.first = "2000";
    def.m_variations.rows = {ttl, port};
    ASSERT_TRUE(WritePcapFile(m_path, def, 5, timeval{5, 0}, m_sink).ok);

    const ReadBack back = ReadPcap(m_path);
    ASSERT_EQ(back.frames.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        FrameDefinition typed = MakeTestDefinition(5, 0);
        typed.m_headers.m_ip.m_ttl = std::to_string(10 + 5 * (i % 3));
        typed.m_headers.m_udp.m_dstPort = std::to_string(2000 - i);
        EXPECT_EQ(back.frames[static_cast<size_t>(i)], BuiltFrame(typed, 0)) << i;
    }
}

TEST_F(PcapWriterTest, RefusesAVariationTheLayersDoNotHold) {
    FrameDefinition def = MakeTestDefinition(2, 0);
    VariationRow row;
    row.layer = "tcp";
    row.field = "seqNumber";
    def.m_variations.rows = {row};
    const PcapWriteResult result = WritePcapFile(m_path, def, 2, timeval{5, 0}, m_sink);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("tcp.seqNumber"), std::string::npos) << result.message;
    EXPECT_NE(access(m_path.c_str(), F_OK), 0);
}

TEST_F(PcapWriterTest, RefusesANegativeIntervalAndAnUnwritablePath) {
    FrameDefinition def = MakeTestDefinition(1, -10);
    PcapWriteResult result = WritePcapFile(m_path, def, 1, timeval{}, m_sink);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "送信間隔には0以上の値を指定してください。");
    EXPECT_NE(access(m_path.c_str(), F_OK), 0) << "nothing written";

    def.m_intervalMs = 0;
    result = WritePcapFile("/nonexistent-dir/out.pcap", def, 1, timeval{}, m_sink);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("/nonexistent-dir/out.pcap"), std::string::npos)
        << result.message;
}

TEST_F(PcapWriterTest, AStopLeavesTheOldFileAndNoTemporary) {
    std::ofstream(m_path) << "old";
    FrameDefinition def = MakeTestDefinition(3, 0);
    const PcapWriteResult result =
        WritePcapFile(m_path, def, 3, timeval{}, m_sink, [](int64_t) { return false; });
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.framesWritten, 0);
    EXPECT_EQ(result.message, "stopped after 0 of 3 frames; " + m_path + " left as it was");
    std::ifstream in(m_path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    EXPECT_EQ(access((m_path + ".tmp-" + std::to_string(getpid()) + "-0").c_str(), F_OK), -1);
}

TEST_F(PcapWriterTest, ProgressThatAnswersFalseStopsTheWritingAndLeavesNoFile) {
    FrameDefinition def = MakeTestDefinition(1, 0);
    std::vector<int64_t> told;
    const PcapWriteResult result =
        WritePcapFile(m_path, def, 100000, timeval{}, m_sink, [&](int64_t written) {
            told.push_back(written);
            return told.size() < 2;
        });
    EXPECT_TRUE(result.stopped);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(told, (std::vector<int64_t>{0, 4096}));
    EXPECT_EQ(result.framesWritten, 4096);
    EXPECT_NE(access(m_path.c_str(), F_OK), 0);

    told.clear();
    ASSERT_TRUE(WritePcapFile(m_path, def, 5000, timeval{}, m_sink, [&](int64_t written) {
                    told.push_back(written);
                    return true;
                }).ok);
    EXPECT_EQ(told, (std::vector<int64_t>{0, 4096}));
    EXPECT_EQ(ReadPcap(m_path).frames.size(), 5000u);
}

}  // namespace
