// IPv4 options as rows of the IPv4 record: their octets, the header length
// and checksum over them, what is refused, and how the file keeps them.
#include <gtest/gtest.h>

#include "Archive.h"
#include "CHeaderIP.h"
#include "Checksum.h"
#include "DefinitionFile.h"
#include "DefinitionJson.h"
#include "TestSupport.h"

namespace {

Bytes Built(FrameDefinition& def, MessageSink& sink = QuietSink()) {
    const uint8_t* frame = def.BuildFrame(0, sink);
    return {frame, frame + def.GetFrameLength()};
}

// An Ethernet frame of IPv4 and UDP with no payload.
FrameDefinition UdpOverIpv4(std::vector<Ipv4Option> options) {
    FrameDefinition def;
    def.m_headers.m_ip.m_srcAddr = 0xc0000201;
    def.m_headers.m_ip.m_dstAddr = 0xc0000202;
    def.m_headers.m_ip.m_options = std::move(options);
    def.m_headers.m_payload.m_dataEntry = 1;
    def.m_headers.m_payload.m_data.clear();
    def.m_headers.m_payload.ConvertToBytes();
    return def;
}

constexpr size_t kIpAt = 14;

TEST(Ipv4OptionsTest, RowsBuildTheirOctetsPaddedToAWord) {
    const struct {
        const char* name;
        std::vector<Ipv4Option> options;
        const char* octets;
    } cases[] = {
        {"router alert", {{"router-alert", "auto", "00 00"}}, "94 04 00 00"},
        {"by number", {{"148", "auto", "0000"}}, "94 04 00 00"},
        {"record route, padded",
         {{"record-route", "auto", "04 00 00 00 00"}},
         "07 07 04 00 00 00 00 00"},
        {"nop and end", {{"nop", "auto", ""}, {"end", "", ""}}, "01 00 00 00"},
        {"timestamp", {{"timestamp", "auto", "05 00"}}, "44 04 05 00"},
        {"source routes",
         {{"loose-route", "auto", "04"}, {"strict-route", "auto", "04"}},
         "83 03 04 89 03 04 00 00"},
        {"typed length kept as typed", {{"0x1e", "9", "ab"}}, "1e 09 ab 00"},
        {"forty octets",
         {{"7", "auto", std::string(38 * 2, '0')}},
         "07 28 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "00 00 00 00 00 00 00 00 00 00 00 00"},
    };
    for (const auto& c : cases) {
        FrameDefinition def = UdpOverIpv4(c.options);
        RecordingSink sink;
        const Bytes frame = Built(def, sink);
        const Bytes octets = Hex(c.octets);
        EXPECT_TRUE(sink.messages.empty()) << c.name;
        ASSERT_EQ(frame.size(), 14 + 20 + octets.size() + 8) << c.name;
        EXPECT_EQ(Slice(frame, kIpAt + 20, octets.size()), octets) << c.name;
        // Read back, the rows build the same octets; a typed length past the header does not read.
        const std::optional<std::vector<Ipv4Option>> read = ImportIpv4Options(octets);
        ASSERT_EQ(read.has_value(), c.options.front().length == "auto") << c.name;
        if (read) {
            EXPECT_EQ(EncodeIpv4Options(*read).bytes, octets) << c.name;
        }
        // Header length in words, total length and a checksum that covers the options.
        EXPECT_EQ(frame[kIpAt], 0x45 + octets.size() / 4) << c.name;
        EXPECT_EQ(frame[kIpAt + 3], 20 + octets.size() + 8) << c.name;
        EXPECT_EQ(InternetChecksum(frame.data(), static_cast<int>(frame.size()), kIpAt,
                                   static_cast<int>(20 + octets.size())),
                  0)
            << c.name;
    }
}

// A header without options is today's: the typed header length is written
// whether or not it is automatic, and a typed one stays with options.
TEST(Ipv4OptionsTest, TypedHeaderLengthIsWrittenWithoutOptionsOrWhenNotAutomatic) {
    FrameDefinition def = UdpOverIpv4({});
    def.m_headers.m_ip.m_headerLength = 6;
    Bytes frame = Built(def);
    EXPECT_EQ(frame.size(), 14u + 20 + 8);
    EXPECT_EQ(frame[kIpAt], 0x46);

    def.m_headers.m_ip.m_options = {{"router-alert", "auto", "00 00"}};
    def.m_headers.m_ip.m_autoHeaderLength = 0;
    def.m_headers.m_ip.m_headerLength = 15;
    frame = Built(def);
    EXPECT_EQ(frame.size(), 14u + 24 + 8);
    EXPECT_EQ(frame[kIpAt], 0x4f);
}

TEST(Ipv4OptionsTest, OptionsThatCannotBeBuiltAreRefusedNamingTheRow) {
    const std::string kFortyOctets(38 * 2, '0');
    const struct {
        std::vector<Ipv4Option> options;
        const char* message;
    } cases[] = {
        {{{"nop", "", ""}, {"route", "auto", ""}}, "IPv4 オプション 2 行目の種類が不正です。"},
        {{{"256", "auto", ""}}, "IPv4 オプション 1 行目の種類が不正です。"},
        {{{"router-alert", "auto", "0g 00"}},
         "IPv4 オプション 1 行目のデータが16進数ではありません。"},
        {{{"router-alert", "auto", "000"}},
         "IPv4 オプション 1 行目のデータが16進数ではありません。"},
        {{{"router-alert", "256", ""}},
         "IPv4 オプション 1 行目の長さが1オクテットに収まりません。"},
        {{{"router-alert", "four", ""}},
         "IPv4 オプション 1 行目の長さが1オクテットに収まりません。"},
        {{{"router-alert", "auto", std::string(254 * 2, '0')}},
         "IPv4 オプション 1 行目の長さが1オクテットに収まりません。"},
        {{{"nop", "auto", "00"}},
         "IPv4 オプション 1 行目は1オクテットのオプションです。長さとデータは書けません。"},
        {{{"7", "auto", kFortyOctets}, {"nop", "", ""}},
         "IPv4 オプションが 2 行目で40オクテットを超えます。"},
    };
    for (const auto& c : cases) {
        FrameDefinition def = UdpOverIpv4(c.options);
        RecordingSink sink;
        const Bytes frame = Built(def, sink);
        EXPECT_EQ(sink.messages, std::vector<std::string>{c.message});
        // Refused options build a header without them.
        EXPECT_EQ(frame.size(), 14u + 20 + 8) << c.message;
        EXPECT_EQ(frame[kIpAt], 0x45) << c.message;
    }
}

TEST(Ipv4OptionsTest, FileAndTextFormKeepTheRows) {
    FrameDefinition plain = UdpOverIpv4({});
    const std::vector<uint8_t> plainBytes = DefinitionBytes(plain);

    FrameDefinition def = UdpOverIpv4(
        {{"record-route", "auto", "04 00 00 00 00"}, {"30", "5", "ab cd"}, {"nop", "auto", ""}});
    def.m_headers.m_ip.m_autoHeaderLength = 0;
    const std::vector<uint8_t> bytes = DefinitionBytes(def);
    // A definition without options writes no entry for them: today's file.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(plainBytes.size())),
              plainBytes);
    EXPECT_GT(bytes.size(), plainBytes.size());

    FrameDefinition loaded;
    Archive ar(bytes);
    loaded.Serialize(ar);
    EXPECT_EQ(DefinitionToJson(loaded), DefinitionToJson(def));
    EXPECT_EQ(loaded.m_headers.m_ip.m_options.size(), 3u);
    EXPECT_EQ(loaded.m_headers.m_ip.m_options[1].length, "5");
    EXPECT_EQ(loaded.m_headers.m_ip.m_autoHeaderLength, 0);

    const std::string json = DefinitionToJson(def);
    FrameDefinition read;
    ReadDefinitionJson({reinterpret_cast<const uint8_t*>(json.data()), json.size()}, read);
    EXPECT_EQ(DefinitionBytes(read), bytes);
}

}  // namespace
