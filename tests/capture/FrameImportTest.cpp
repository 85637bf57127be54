#include "FrameImport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "AddressText.h"
#include "CapturedFrames.h"
#include "DefinitionFile.h"
#include "FrameSummary.h"
#include "Ipv6Text.h"
#include "SendTestSupport.h"

namespace {

void ExpectImportedAsCaptured(const CapturedCase& c, const FrameDefinition& def) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BuiltFrame(def, 0), c.bytes);
    EXPECT_EQ(def.m_networkLayer, c.network);
    if (c.network == Ipv4 || c.network == Ipv6) {
        EXPECT_EQ(def.m_transportLayer, c.transport);
    }
    c.check(def);
}

TEST(FrameImportTest, EachCapturedFrameLandsInItsRecordsAndRebuildsByteForByte) {
    for (const CapturedCase& c : CapturedFrameTable()) {
        const std::optional<FrameDefinition> def = ImportFrame(c.bytes);
        ASSERT_TRUE(def) << c.name;
        ExpectImportedAsCaptured(c, *def);
        // The frame list tells what the import will make of the frame.
        const std::optional<FrameDefinition> layers = ImportFrameLayers(c.bytes);
        ASSERT_TRUE(layers) << c.name;
        EXPECT_EQ(SummarizeFrame(*layers), SummarizeFrame(*def)) << c.name;
    }
}

// Every byte of every table frame turned upside down in turn: whatever layer
// that breaks, the import falls back far enough to rebuild the same bytes.
TEST(FrameImportTest, DamagedFramesStillRebuildByteForByte) {
    for (const CapturedCase& c : CapturedFrameTable()) {
        for (size_t at = 0; at < c.bytes.size(); ++at) {
            Bytes damaged = c.bytes;
            damaged[at] ^= 0xFF;
            const std::optional<FrameDefinition> def = ImportFrame(damaged);
            ASSERT_TRUE(def) << c.name << ", byte " << at;
            ASSERT_EQ(BuiltFrame(*def, 0), damaged) << c.name << ", byte " << at;
        }
    }
}

// What the command-line tool and the window save is what they imported.
TEST(FrameImportTest, AnImportedDefinitionSavedAndLoadedBackStillRebuilds) {
    const std::string path =
        ::testing::TempDir() + "frame_import_" + std::to_string(getpid()) + ".qvf";
    for (const CapturedCase& c : CapturedFrameTable()) {
        std::optional<FrameDefinition> def = ImportFrame(c.bytes);
        ASSERT_TRUE(def) << c.name;
        ASSERT_TRUE(SaveDefinitionFile(path, *def).ok);
        FrameDefinition loaded;
        ASSERT_TRUE(LoadDefinitionFile(path, loaded).ok);
        EXPECT_EQ(BuiltFrame(loaded, 0), c.bytes) << c.name;
    }
    unlink(path.c_str());
}

TEST(FrameImportTest, AFrameShorterThanAnEthernetHeaderIsRefused) {
    EXPECT_FALSE(ImportFrame(Bytes{}));
    EXPECT_FALSE(ImportFrame(Bytes(13, 0xFF)));
    EXPECT_TRUE(ImportFrame(Bytes(14, 0xFF)));
}

// The summary names ICMPv6 by the next header the frame writes, not by the choice.
TEST(FrameSummaryTest, IcmpOverIpv6IsIcmpv6WhenItsNextHeaderIs58) {
    const struct {
        int network;
        int autoProtocol;
        const char* protocol;
        const char* expected;
    } cases[] = {
        {Ipv6, 1, "17", "IPv6 ICMPv6 2001:db8::1 > 2001:db8::2 type 128 code 0"},
        {Ipv6, 0, "58", "IPv6 ICMPv6 2001:db8::1 > 2001:db8::2 type 128 code 0"},
        {Ipv6, 0, "1", "IPv6 ICMP 2001:db8::1 > 2001:db8::2 type 128 code 0"},
        {Ipv4, 1, "17", "IPv4 ICMP 192.0.2.1 > 198.51.100.2 type 128 code 0"},
        {Ipv4, 0, "58", "IPv4 ICMP 192.0.2.1 > 198.51.100.2 type 128 code 0"},
    };
    for (const auto& c : cases) {
        FrameDefinition def;
        def.m_networkLayer = c.network;
        def.m_transportLayer = Icmp;
        CHeaders& h = def.m_headers;
        h.m_icmp.m_type = "128";
        h.m_ip.m_srcAddr = 0xC0000201;
        h.m_ip.m_dstAddr = 0xC6336402;
        h.m_ip.m_autoProtocol = h.m_ip6.m_autoNextHeader = c.autoProtocol;
        h.m_ip.m_protocol = h.m_ip6.m_nextHeader = c.protocol;
        h.m_ip6.m_srcAddr = "2001:db8::1";
        h.m_ip6.m_dstAddr = "2001:db8::2";
        EXPECT_EQ(SummarizeFrame(def), std::string("Ethernet ") + c.expected)
            << c.network << " " << c.protocol;
    }
}

// A message built from its fields is named by them; one left to the payload as before.
TEST(FrameSummaryTest, NeighbourDiscoveryAndMldNameTheirMessage) {
    const struct {
        const char* type;
        int bodyFields;
        const char* expected;
    } cases[] = {
        {"135", 1, "ICMPv6 NS 2001:db8::3"},
        {"137", 1, "ICMPv6 redirect 2001:db8::3"},
        {"134", 1, "ICMPv6 RA"},
        {"131", 1, "ICMPv6 MLD report ff3e:30:2001:db8::1"},
        {"143", 1, "ICMPv6 MLDv2 report"},
        {"135", 0, "ICMPv6 2001:db8::1 > 2001:db8::2 type 135 code 0"},
        {"128", 1, "ICMPv6 2001:db8::1 > 2001:db8::2 type 128 code 0"},
    };
    for (const auto& c : cases) {
        FrameDefinition def;
        def.m_networkLayer = Ipv6;
        def.m_transportLayer = Icmp;
        CHeaders& h = def.m_headers;
        h.m_ip6.m_srcAddr = "2001:db8::1";
        h.m_ip6.m_dstAddr = "2001:db8::2";
        h.m_icmp.m_type = c.type;
        h.m_icmp.m_bodyFields = c.bodyFields;
        h.m_icmp.m_targetAddress = "2001:db8::3";
        h.m_icmp.m_multicastAddress = "ff3e:30:2001:db8::1";
        EXPECT_EQ(SummarizeFrame(def), std::string("Ethernet IPv6 ") + c.expected) << c.type;
    }
}

TEST(Ipv6TextTest, ReadsBackToTheSameAddress) {
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"00000000000000000000000000000000", "::"},
        {"00000000000000000000000000000001", "::1"},
        {"00010000000000000000000000000000", "1::"},
        // A lone zero group is written out: "::" there would need an eighth colon.
        {"00000001000200030004000500060007", "0:1:2:3:4:5:6:7"},
        {"00010002000300040005000600070000", "1:2:3:4:5:6:7:0"},
        {"00010000000000020000000000000003", "1:0:0:2::3"},
        {"00010000000000020000000000030004", "1::2:0:0:3:4"},
        {"20010db8000000000000ff00004202ab", "2001:db8::ff00:42:2ab"},
        {"ffffffffffffffffffffffffffffffff", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"},
    };
    for (const auto& c : cases) {
        const Bytes address = HexBytes(c.bytes);
        EXPECT_EQ(Ipv6ToText(address.data()), c.text);
        uint8_t parsed[16] = {};
        ASSERT_EQ(TextToAddress(kAddressFamilyIpv6, c.text, parsed), 1) << c.text;
        EXPECT_EQ(Bytes(parsed, parsed + 16), address) << c.text;
    }
}

}  // namespace

namespace {

// Options and extension headers follow the network layer's name, padding left out.
TEST(FrameSummaryTest, OptionsAndExtensionHeadersFollowTheLayerName) {
    FrameDefinition def;
    CHeaders& h = def.m_headers;
    h.m_ip.m_srcAddr = 0xc0000201;
    h.m_ip.m_dstAddr = 0xc6336402;
    h.m_ip.m_options = {{"nop", "", ""},
                        {"record-route", "auto", "04"},
                        {"router-alert", "auto", "00 00"},
                        {"30", "auto", ""}};
    EXPECT_EQ(SummarizeFrame(def),
              "Ethernet IPv4+RR+RA+opt30 UDP 192.0.2.1:1024 > 198.51.100.2:1024");

    def.m_networkLayer = Ipv6;
    h.m_ip6.m_srcAddr = "2001:db8::1";
    h.m_ip6.m_dstAddr = "2001:db8::2";
    for (const char* type : {"hop-by-hop", "fragment", "routing", "destination", "253"})
        h.m_ip6.m_extensions.emplace_back().type = type;
    EXPECT_EQ(SummarizeFrame(def),
              "Ethernet IPv6 HBH FRAG RH DST EH253 UDP [2001:db8::1]:1024 > [2001:db8::2]:1024");
}

}  // namespace
