// The Ethernet record's stacked tags, MPLS label stack and trailer: the
// bytes they build, the lengths that must not count the trailer, their
// faults, their summary and how the file and the text form keep them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Archive.h"
#include "DefinitionJson.h"
#include "TestSupport.h"

namespace {

const char kAddresses[] = "ff ff ff ff ff ff 00 00 00 00 00 01 ";

Bytes Frame(FrameDefinition& def) {
    const uint8_t* bytes = def.BuildFrame(0, QuietSink());
    return {bytes, bytes + def.GetFrameLength()};
}

Bytes Serialized(FrameDefinition& def) {
    Archive ar;
    def.Serialize(ar);
    return ar.GetStoredBytes();
}

// An IPv4/UDP frame with a two-byte payload: 14 + 20 + 8 + 2 bytes untagged.
FrameDefinition SmallUdp() {
    FrameDefinition def;
    def.m_headers.m_payload.m_length = "2";
    def.m_headers.m_payload.ConvertToBytes();
    return def;
}

TEST(EthernetStack, TagsAndLabelsBuildOutermostFirst) {
    struct Case {
        const char* name;
        std::function<void(CHeaderMac&)> edit;
        const char* expected;  // after the addresses
    };
    const Case cases[] = {
        {"an outer 802.1ad tag over today's 802.1Q tag",
         [](CHeaderMac& mac) {
             mac.m_outerTags = {{.priority = 7, .dei = 1, .vlanId = "0x123"}};
             mac.m_tagged = 1;
             mac.m_vlanId = "10";
         },
         "88 a8 f1 23  81 00 00 0a  08 00"},
        {"outer tags alone, any TPID",
         [](CHeaderMac& mac) {
             mac.m_outerTags = {{.tpid = "0x9100", .vlanId = "4095"}, {.tpid = "33024"}};
         },
         "91 00 0f ff  81 00 00 01  08 00"},
        {"labels: 0x8847, bottom of stack on the last one only",
         [](CHeaderMac& mac) {
             mac.m_mplsLabels = {{.label = "1048575", .trafficClass = 5, .ttl = "255"},
                                 {.label = "0", .bottom = 0, .ttl = "1"}};
         },
         "88 47  ff ff fa ff  00 00 01 01"},
        {"bottom of stack as typed when it is not automatic",
         [](CHeaderMac& mac) {
             mac.m_mplsLabels = {{.bottom = 1}, {.bottom = 0}};
             mac.m_autoBottomOfStack = 0;
         },
         "88 47  00 01 01 40  00 01 00 40"},
        {"a typed type stays under labels",
         [](CHeaderMac& mac) {
             mac.m_mplsLabels = {{}};
             mac.m_autoType = 0;
             mac.m_type = "0x8848";
         },
         "88 48  00 01 01 40"},
    };
    for (const Case& c : cases) {
        FrameDefinition def;
        CHeaderMac& mac = def.m_headers.m_mac;
        c.edit(mac);
        const Bytes header = Slice(Frame(def), 0, static_cast<size_t>(mac.GetHeaderLength()));
        EXPECT_EQ(header, Hex(std::string(kAddresses) + c.expected)) << c.name;
    }
}

// The network layer starts after the last label, and its lengths count from there.
TEST(EthernetStack, TheNetworkLayerFollowsTheTagsAndLabels) {
    FrameDefinition def = SmallUdp();
    CHeaderMac& mac = def.m_headers.m_mac;
    mac.m_outerTags = {{}};
    mac.m_mplsLabels = {{}, {}};
    const Bytes frame = Frame(def);
    ASSERT_EQ(frame.size(), 14u + 4 + 8 + 20 + 8 + 2);
    EXPECT_EQ(frame[26], 0x45);
    EXPECT_EQ(Slice(frame, 28, 2), Hex("00 1e"));  // IPv4 total length 30
}

// The 802.3 length counts LLC/SNAP and labels but not the trailer.
TEST(EthernetStack, Ieee8023LengthCountsLabelsButNotTheTrailer) {
    FrameDefinition def = SmallUdp();
    CHeaderMac& mac = def.m_headers.m_mac;
    mac.m_format = Ieee8023;
    mac.m_mplsLabels = {{}};
    mac.m_trailer = PaddingTrailer;
    const Bytes frame = Frame(def);
    ASSERT_EQ(frame.size(), 60u);  // 14 + 8 + 4 + 30, padded
    EXPECT_EQ(Slice(frame, 12, 2), Hex("00 2a"));
}

// Padding fills to 60 bytes and no more; neither it nor typed bytes enter a
// length or a checksum of the layers before it.
TEST(EthernetStack, TheTrailerFollowsThePayloadUncounted) {
    FrameDefinition plain = SmallUdp();
    const Bytes content = Frame(plain);
    ASSERT_EQ(content.size(), 44u);

    struct Case {
        int trailer;
        const char* data;
        Bytes expected;
    };
    const Case cases[] = {
        {NoTrailer, "ff", {}},
        {PaddingTrailer, "ff", Bytes(16, 0)},
        {HexTrailer, "de ad\nbe\tef", Hex("de ad be ef")},
        {HexTrailer, "", {}},
    };
    for (const Case& c : cases) {
        FrameDefinition def = SmallUdp();
        def.m_headers.m_mac.m_trailer = c.trailer;
        def.m_headers.m_mac.m_trailerData = c.data;
        Bytes expected = content;
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(Frame(def), expected) << c.trailer << ' ' << c.data;
        EXPECT_EQ(def.GetFrameLength(), static_cast<int>(expected.size()));
    }

    FrameDefinition large = SmallUdp();
    large.m_headers.m_payload.m_length = "100";
    large.m_headers.m_payload.ConvertToBytes();
    const int length = large.GetFrameLength();
    large.m_headers.m_mac.m_trailer = PaddingTrailer;
    EXPECT_EQ(large.GetFrameLength(), length);
}

TEST(EthernetStack, FaultsNameTheirRowAndABuildReportsThem) {
    struct Case {
        std::function<void(CHeaderMac&)> edit;
        const char* message;
    };
    const Case cases[] = {
        {[](CHeaderMac& m) {
             m.m_outerTags = {{}, {.vlanId = "4096"}};
         },
         "外側タグ 2 の VLAN ID には0から4095の値を指定してください。"},
        {[](CHeaderMac& m) { m.m_outerTags = {{.tpid = "0x10000"}}; },
         "外側タグ 1 の TPID には0から0xffffの数値を指定してください。"},
        {[](CHeaderMac& m) { m.m_outerTags = {{.tpid = "88a8"}}; },
         "外側タグ 1 の TPID には0から0xffffの数値を指定してください。"},
        {[](CHeaderMac& m) { m.m_outerTags = {{.priority = 8}}; },
         "外側タグ 1 の優先度には0から7の値を指定してください。"},
        {[](CHeaderMac& m) { m.m_outerTags = {{.dei = -1}}; },
         "外側タグ 1 の DEI には0か1を指定してください。"},
        {[](CHeaderMac& m) {
             m.m_mplsLabels = {{}, {}, {.label = "1048576"}};
         },
         "MPLS ラベル 3 のラベルには0から1048575の値を指定してください。"},
        {[](CHeaderMac& m) { m.m_mplsLabels = {{.trafficClass = 8}}; },
         "MPLS ラベル 1 のトラフィッククラスには0から7の値を指定してください。"},
        {[](CHeaderMac& m) { m.m_mplsLabels = {{.ttl = "256"}}; },
         "MPLS ラベル 1 の TTL には0から255の値を指定してください。"},
    };
    for (const Case& c : cases) {
        FrameDefinition def;
        c.edit(def.m_headers.m_mac);
        EXPECT_EQ(def.m_headers.m_mac.CheckValues(), c.message);
        RecordingSink sink;
        def.BuildFrame(0, sink);
        EXPECT_EQ(sink.messages, std::vector<std::string>{c.message});
    }

    FrameDefinition def;
    CHeaderMac& mac = def.m_headers.m_mac;
    mac.m_outerTags = {{.tpid = " 0x88a8 ", .vlanId = "4095"}};
    mac.m_mplsLabels = {{.label = "0xfffff", .ttl = "0"}};
    EXPECT_EQ(mac.CheckValues(), "");

    const std::string notHex = "トレーラには16進数文字(0-9,a-f)を1バイト2文字で指定してください。";
    mac.m_trailer = HexTrailer;
    for (const char* data : {"0g", "abc"}) {
        mac.m_trailerData = data;
        EXPECT_EQ(mac.CheckValues(), notHex) << data;
        RecordingSink sink;
        def.BuildFrame(0, sink);
        EXPECT_EQ(sink.messages, std::vector<std::string>{notHex}) << data;
    }
    // Typed bytes that no frame can hold beside the 14 bytes of the header.
    const std::string tooLarge =
        "タグ、ラベルとトレーラがフレームの上限(262144オクテット)を超えています。";
    mac.m_outerTags.clear();
    mac.m_mplsLabels.clear();
    mac.m_trailerData = std::string(2 * (262144 - 14), '0');
    EXPECT_EQ(mac.CheckValues(), "");
    mac.m_trailerData += "00";
    EXPECT_EQ(mac.CheckValues(), tooLarge);
    mac.m_trailerData = std::string(2 * 262145, '0');
    EXPECT_EQ(mac.CheckValues(), tooLarge);
}

TEST(EthernetStack, SummaryNamesEachTagOutermostFirstAndCountsTheLabels) {
    struct Case {
        std::function<void(CHeaderMac&)> edit;
        const char* expected;
    };
    const Case cases[] = {
        {[](CHeaderMac&) {}, "Ethernet"},
        {[](CHeaderMac& m) { m.m_tagged = 1; }, "Ethernet VLAN 1"},
        {[](CHeaderMac& m) { m.m_outerTags = {{.vlanId = "100"}}; }, "Ethernet 802.1ad VLAN 100"},
        {[](CHeaderMac& m) {
             m.m_outerTags = {{.tpid = "0x9100", .vlanId = "300"}, {.vlanId = "200"}};
             m.m_tagged = 1;
             m.m_vlanId = "10";
         },
         "Ethernet 0x9100/802.1ad/802.1Q VLAN 300/200/10"},
        {[](CHeaderMac& m) { m.m_mplsLabels = {{}}; }, "Ethernet MPLS 1 label"},
        {[](CHeaderMac& m) {
             m.m_format = Ieee8023;
             m.m_tagged = 1;
             m.m_mplsLabels = {{}, {}};
         },
         "802.3 VLAN 1 MPLS 2 labels"},
    };
    for (const Case& c : cases) {
        CHeaderMac mac;
        c.edit(mac);
        EXPECT_EQ(mac.Summarize(), c.expected);
    }
}

// A file that uses nothing new, one 802.1Q tag included, is what it always
// was; what it does use comes back through the file and the text form.
TEST(EthernetStack, TheFileKeepsTheStackOnlyWhenThereIsOne) {
    FrameDefinition plain;
    const Bytes records = Serialized(plain);
    FrameDefinition tagged;
    tagged.m_headers.m_mac.m_tagged = 1;
    EXPECT_EQ(Serialized(tagged).size(), records.size());

    FrameDefinition def = SmallUdp();
    CHeaderMac& mac = def.m_headers.m_mac;
    mac.m_outerTags = {{.tpid = "0x9100", .priority = 2, .dei = 1, .vlanId = "300"}};
    mac.m_mplsLabels = {{.label = "99", .trafficClass = 1, .bottom = 1, .ttl = "9"}};
    mac.m_autoBottomOfStack = 0;
    mac.m_trailer = HexTrailer;
    mac.m_trailerData = "01 02";
    const Bytes expected = Frame(def);
    const Bytes stored = Serialized(def);
    EXPECT_GT(stored.size(), records.size());

    FrameDefinition loaded;
    Archive ar(stored);
    loaded.Serialize(ar);
    EXPECT_EQ(Frame(loaded), expected);
    EXPECT_EQ(Serialized(loaded), stored);

    const std::string json = DefinitionToJson(def);
    FrameDefinition read;
    ReadDefinitionJson({reinterpret_cast<const uint8_t*>(json.data()), json.size()}, read);
    EXPECT_EQ(Frame(read), expected);
    EXPECT_NE(json.find("\"trailer\": \"hex\""), std::string::npos) << json;
}

}  // namespace
