#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Archive.h"
#include "DefinitionFile.h"
#include "DefinitionJson.h"
#include "FrameDefinition.h"
#include "TestSupport.h"

namespace {

// An ICMPv6 message 2001:db8::1 -> 2001:db8::2 of type, its body built
// from the fields.
FrameDefinition Icmpv6Definition(const char* type) {
    FrameDefinition def;
    def.m_networkLayer = Ipv6;
    def.m_transportLayer = Icmp;
    CHeaders& h = def.m_headers;
    h.m_ip6.m_srcAddr = "2001:db8::1";
    h.m_ip6.m_dstAddr = "2001:db8::2";
    h.m_icmp.m_type = type;
    h.m_icmp.m_bodyFields = 1;
    h.m_payload.m_length = "0";
    h.m_payload.ConvertToBytes();
    return def;
}

// The octets after type, code and checksum; the record's length must agree.
Bytes Body(FrameDefinition& def, MessageSink& sink = QuietSink()) {
    CHeaderICMP& icmp = def.m_headers.m_icmp;
    const Bytes message = ToBytes(BuildRecord(icmp, def, 0, -1, sink));
    EXPECT_EQ(message.size(), static_cast<size_t>(icmp.GetLength()));
    return Slice(message, 4, message.size() - 4);
}

Bytes Frame(FrameDefinition& def) {
    const uint8_t* frame = def.BuildFrame(0, QuietSink());
    return {frame, frame + def.GetFrameLength()};
}

TEST(IcmpMessageTest, AFileFromBeforeBuildsWhatItBuilt) {
    // The body fields are off in a record a file without the entry loads.
    FrameDefinition def = Icmpv6Definition("135");
    def.m_headers.m_icmp = CHeaderICMP{};
    def.m_headers.m_icmp.m_type = "135";
    EXPECT_EQ(Body(def), Bytes{});
    DefinitionExtensions extensions;
    def.m_headers.StoreExtensions(extensions);
    EXPECT_EQ(extensions.Find(CHeaderICMP::kExtensionTag), nullptr);

    // An echo has no layout: identifier and sequence stay the payload's.
    def = Icmpv6Definition("128");
    EXPECT_EQ(Body(def), Bytes{});
}

// Bodies written out by hand from RFC 4443, 4861, 2710 and 3810; the table
// of frames covers NS, NA, RA and MLDv2 against Scapy.
TEST(IcmpMessageTest, EachLayoutWritesItsFieldsInWireOrder) {
    const struct {
        const char* name;
        const char* type;
        std::function<void(CHeaderICMP&)> set;
        const char* body;
    } cases[] = {
        {"destination unreachable", "1", [](CHeaderICMP&) {}, "00 00 00 00"},
        {"packet too big", "2", [](CHeaderICMP& r) { r.m_mtu = "1280"; }, "00 00 05 00"},
        {"parameter problem", "4", [](CHeaderICMP& r) { r.m_pointer = "0x28"; }, "00 00 00 28"},
        {"MLD report", "131",
         [](CHeaderICMP& r) {
             r.m_maxResponseDelay = "1000";
             r.m_multicastAddress = "ff3e:30:2001:db8::1";
         },
         "03 e8 00 00 ff 3e 00 30 20 01 0d b8 00 00 00 00 00 00 00 01"},
        {"redirect", "137",
         [](CHeaderICMP& r) {
             r.m_targetAddress = "2001:db8::3";
             r.m_destinationAddress = "2001:db8::4";
         },
         "00 00 00 00 20 01 0d b8 00 00 00 00 00 00 00 00 00 00 00 03"
         " 20 01 0d b8 00 00 00 00 00 00 00 00 00 00 00 04"},
        {"router solicitation, an unknown option padded", "133",
         [](CHeaderICMP& r) { r.m_options = {{.type = "14", .data = "aa bb"}}; },
         "00 00 00 00 0e 01 aa bb 00 00 00 00"},
        {"a typed length pads the option to it", "133",
         [](CHeaderICMP& r) { r.m_options = {{.type = "5", .length = "2", .mtu = "9000"}}; },
         "00 00 00 00 05 02 00 00 00 00 23 28 00 00 00 00 00 00 00 00"},
        {"advertisement's other flag bits", "134",
         [](CHeaderICMP& r) {
             r.m_curHopLimit = "255";
             r.m_flagOtherConfig = 1;
             r.m_routerFlags = "0x3f";
             r.m_routerLifetime = "0";
         },
         "ff 7f 00 00 00 00 00 00 00 00 00 00"},
        {"MLDv2 auxiliary data padded to a word", "143",
         [](CHeaderICMP& r) { r.m_mldRecords = {{.type = "5", .sources = "", .auxData = "01"}}; },
         "00 00 00 01 05 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00"},
    };
    for (const auto& c : cases) {
        FrameDefinition def = Icmpv6Definition(c.type);
        c.set(def.m_headers.m_icmp);
        EXPECT_EQ(Body(def), Hex(c.body)) << c.name;
    }
}

TEST(IcmpMessageTest, BadInputIsRefusedNamingTheRow) {
    const struct {
        const char* name;
        const char* type;
        std::function<void(CHeaderICMP&)> set;
        const char* message;
    } cases[] = {
        {"a length the data does not fit", "135",
         [](CHeaderICMP& r) {
             r.m_options = {{}, {.type = "3", .length = "3"}};
         },
         "ICMP オプションの 2 行目: 長さ 3 にデータ 30 オクテットが収まりません。"},
        {"a length past one octet", "133",
         [](CHeaderICMP& r) { r.m_options = {{.type = "9", .length = "256"}}; },
         "ICMP オプションの 1 行目: 長さ 256 にデータ 0 オクテットが収まりません。"},
        {"data longer than an option holds", "133",
         [](CHeaderICMP& r) { r.m_options = {{.type = "9", .data = std::string(4080, '0')}}; },
         "ICMP オプションの 1 行目: 長さ auto にデータ 2040 オクテットが収まりません。"},
        {"a prefix length over 128", "134",
         [](CHeaderICMP& r) { r.m_options = {{.type = "3", .prefixLength = "129"}}; },
         "ICMP オプションの 1 行目: プレフィックス長 129 は 128 を超えています。"},
        {"a prefix that does not parse", "134",
         [](CHeaderICMP& r) { r.m_options = {{.type = "3", .prefix = "2001:db8::g"}}; },
         "ICMP オプションの 1 行目: 「2001:db8::g」はアドレスとして読めません。"},
        {"a link-layer address that does not parse", "135",
         [](CHeaderICMP& r) { r.m_options = {{.type = "1", .linkAddress = "02:00::01"}}; },
         "ICMP オプションの 1 行目: 「02:00::01」はアドレスとして読めません。"},
        {"data that is not hexadecimal", "135",
         [](CHeaderICMP& r) { r.m_options = {{.type = "1", .data = "0g"}}; },
         "ICMP オプションの 1 行目: 16 進数のデータを読めません。"},
        {"a target that does not parse", "136",
         [](CHeaderICMP& r) { r.m_targetAddress = "2001:db8::1::2"; },
         "ICMP のターゲットアドレス: 「2001:db8::1::2」はアドレスとして読めません。"},
        {"a source that does not parse", "143",
         [](CHeaderICMP& r) { r.m_mldRecords = {{.sources = "2001:db8::10, 2001:db8:::11"}}; },
         "MLD レコードの 1 行目: 「2001:db8:::11」はアドレスとして読めません。"},
        {"auxiliary data past 255 words", "143",
         [](CHeaderICMP& r) { r.m_mldRecords = {{.auxData = std::string(2042, '0')}}; },
         "MLD レコードの 1 行目: 補助データ 1024 オクテットは 1020 オクテットを超えています。"},
        {"more than an IPv6 payload holds", "133",
         [](CHeaderICMP& r) { r.m_options.assign(40, NdOption{.type = "9", .length = "255"}); },
         "ICMP オプションの 33 行目: メッセージが 65535 "
         "オクテットを超え、フレームに収まりません。"},
    };
    for (const auto& c : cases) {
        FrameDefinition def = Icmpv6Definition(c.type);
        CHeaderICMP& icmp = def.m_headers.m_icmp;
        c.set(icmp);
        RecordingSink checked;
        EXPECT_FALSE(icmp.CheckBody(checked)) << c.name;
        EXPECT_EQ(checked.messages, std::vector<std::string>{c.message}) << c.name;
        // Building tells the same, at the length GetLength gave.
        RecordingSink built;
        Body(def, built);
        EXPECT_EQ(built.messages, checked.messages) << c.name;
    }
    // The rows that fit stay, the rest are left out.
    FrameDefinition def = Icmpv6Definition("133");
    def.m_headers.m_icmp.m_options.assign(40, NdOption{.type = "9", .length = "255"});
    EXPECT_EQ(def.m_headers.m_icmp.GetLength(), 4 + 4 + 32 * 2040);

    FrameDefinition clean = Icmpv6Definition("135");
    clean.m_headers.m_icmp.m_options = {{}};
    EXPECT_TRUE(clean.m_headers.m_icmp.CheckBody(QuietSink()));
}

// Rows and fields go through the extension entry of a .qvf and the text form.
TEST(IcmpMessageTest, FileAndTextFormKeepTheBody) {
    FrameDefinition def = Icmpv6Definition("134");
    CHeaderICMP& icmp = def.m_headers.m_icmp;
    icmp.m_flagManaged = 1;
    icmp.m_routerLifetime = "0";
    icmp.m_options = {
        {.type = "3", .prefixLength = "48", .autonomous = 0, .prefix = "2001:db8:5::"},
        {.type = "1", .linkAddress = "02:00:00:00:00:01"}};
    const Bytes built = Frame(def);

    const std::vector<uint8_t> file = DefinitionBytes(def);
    FrameDefinition fromFile;
    Archive ar(file);
    fromFile.Serialize(ar);
    EXPECT_EQ(Frame(fromFile), built);

    const std::string json = DefinitionToJson(def);
    FrameDefinition fromText;
    ReadDefinitionJson({reinterpret_cast<const uint8_t*>(json.data()), json.size()}, fromText);
    EXPECT_EQ(Frame(fromText), built);
    EXPECT_EQ(fromText.m_headers.m_icmp.m_options.size(), 2u);
}

}  // namespace
