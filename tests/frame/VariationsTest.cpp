#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Archive.h"
#include "DefinitionFieldSetting.h"
#include "DefinitionFile.h"
#include "DefinitionJson.h"
#include "FieldText.h"
#include "FrameVariations.h"
#include "TestSupport.h"

namespace {

VariationRow Row(const char* layer, const char* field, const char* bits = "") {
    VariationRow row;
    row.layer = layer;
    row.field = field;
    row.bits = bits;
    return row;
}

VariationRow OffsetRow(const char* offset, const char* width, const char* bits = "") {
    VariationRow row = Row("offset", "", bits);
    row.offset = offset;
    row.width = width;
    return row;
}

VariedField ResolveOne(const FrameDefinition& def, const VariationRow& row) {
    FrameDefinition with = def;
    with.m_variations.rows = {row};
    return ResolveVariations(with).at(0);
}

VariedField Counted(VariedField::Mode mode, unsigned bitCount, uint64_t first, uint64_t step,
                    uint64_t count) {
    VariedField varied;
    varied.bitCount = bitCount;
    varied.mode = mode;
    varied.first = first;
    varied.step = step;
    varied.count = count;
    return varied;
}

VariedField Drawn(unsigned bitCount, uint64_t low, uint64_t high, uint64_t seed) {
    VariedField varied;
    varied.bitCount = bitCount;
    varied.mode = VariedField::Mode::Random;
    varied.low = low;
    varied.high = high;
    varied.seed = seed;
    return varied;
}

std::span<const uint8_t> JsonBytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// IPv6 over TCP behind an 802.1ad tag and the record's 802.1Q tag.
FrameDefinition TaggedIpv6Tcp() {
    FrameDefinition def;
    def.m_networkLayer = Ipv6;
    def.m_transportLayer = Tcp;
    CHeaderMac& mac = def.m_headers.m_mac;
    mac.m_outerTags = {{.tpid = "0x88a8", .priority = 5, .dei = 0, .vlanId = "100"}};
    mac.m_tagged = 1;
    mac.m_priority = 3;
    mac.m_vlanId = "200";
    def.m_headers.m_ip6.m_srcAddr = "2001:db8::abcd";
    def.m_headers.m_tcp.m_seqNumber = "123456789";
    def.m_headers.m_tcp.m_window = "0x1234";
    return def;
}

// IPv4 over two MPLS labels, carrying an ICMP echo whose identifier and
// sequence number begin the payload.
FrameDefinition LabelledIcmpEcho() {
    FrameDefinition def;
    def.m_transportLayer = Icmp;
    def.m_headers.m_mac.m_mplsLabels = {
        {.label = "1000", .trafficClass = 2, .bottom = 0, .ttl = "33"},
        {.label = "2000", .trafficClass = 4, .bottom = 1, .ttl = "44"}};
    def.m_headers.m_ip.m_srcAddr = 0xc6336407;  // 198.51.100.7
    def.m_headers.m_payload.m_dataEntry = 1;
    def.m_headers.m_payload.m_data = "12345678";
    def.ConvertPayload();
    return def;
}

FrameDefinition ArpRequest() {
    FrameDefinition def;
    def.m_networkLayer = Arp;
    def.m_headers.m_arp.m_targetIp = 0xcb007109;  // 203.0.113.9
    return def;
}

}  // namespace

// Each field lies where the chosen layers put it: the automatic first value
// is what frame 0 holds there, so a wrong offset shows as a wrong value.
TEST(Variations, FieldsResolveWhereTheChosenLayersPutThem) {
    struct Case {
        const char* name;
        std::function<FrameDefinition()> definition;
        VariationRow row;
        size_t bitOffset;
        unsigned bitCount;
        uint64_t first;
    };
    const std::vector<Case> cases = {
        {"MAC source", [] { return FrameDefinition(); }, Row("mac", "srcAddr"), 48, 48, 1},
        {"MAC destination", [] { return FrameDefinition(); }, Row("mac", "dstAddr"), 0, 48,
         0xffffffffffff},
        {"IPv4 TTL", [] { return FrameDefinition(); }, Row("ip", "ttl"), 8 * 22, 8, 64},
        {"UDP destination port", [] { return FrameDefinition(); }, Row("udp", "dstPort"), 8 * 36,
         16, 1024},
        {"outer tag's VLAN ID", TaggedIpv6Tcp, Row("mac", "outerTags[0].vlanId"), 8 * 14 + 4, 12,
         100},
        {"outer tag's priority", TaggedIpv6Tcp, Row("mac", "outerTags[0].priority"), 8 * 14, 3, 5},
        {"802.1Q VLAN ID", TaggedIpv6Tcp, Row("mac", "vlanId"), 8 * 18 + 4, 12, 200},
        {"802.1Q priority", TaggedIpv6Tcp, Row("mac", "priority"), 8 * 18, 3, 3},
        {"IPv6 source, low half", TaggedIpv6Tcp, Row("ip6", "srcAddr", "64-127"), 8 * 30 + 64, 64,
         0xabcd},
        {"IPv6 source, one bit", TaggedIpv6Tcp, Row("ip6", "srcAddr", "2"), 8 * 30 + 2, 1, 1},
        {"TCP sequence number", TaggedIpv6Tcp, Row("tcp", "seqNumber"), 8 * 66, 32, 123456789},
        {"TCP window", TaggedIpv6Tcp, Row("tcp", "window"), 8 * 76, 16, 0x1234},
        {"inner label", LabelledIcmpEcho, Row("mac", "mplsLabels[1].label"), 8 * 18, 20, 2000},
        {"outer label's TC", LabelledIcmpEcho, Row("mac", "mplsLabels[0].trafficClass"),
         8 * 14 + 20, 3, 2},
        {"outer label's TTL", LabelledIcmpEcho, Row("mac", "mplsLabels[0].ttl"), 8 * 14 + 24, 8,
         33},
        {"IPv4 source under labels", LabelledIcmpEcho, Row("ip", "srcAddr"), 8 * 34, 32,
         0xc6336407},
        {"echo identifier", LabelledIcmpEcho, Row("icmp", "identifier"), 8 * 46, 16, 0x1234},
        {"echo sequence", LabelledIcmpEcho, Row("icmp", "sequence"), 8 * 48, 16, 0x5678},
        {"ARP target address", ArpRequest, Row("arp", "targetIp"), 8 * 38, 32, 0xcb007109},
        {"two bytes at an offset", [] { return FrameDefinition(); }, OffsetRow("12", "2"), 8 * 12,
         16, 0x0800},
        {"the frame's last eight bytes", [] { return FrameDefinition(); }, OffsetRow("98", "8"),
         8 * 98, 64, 0},
        {"bits of bytes at an offset", TaggedIpv6Tcp, OffsetRow("18", "2", "4-15"), 8 * 18 + 4, 12,
         200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VariedField varied = ResolveOne(c.definition(), c.row);
        EXPECT_EQ(varied.bitOffset, c.bitOffset);
        EXPECT_EQ(varied.bitCount, c.bitCount);
        EXPECT_EQ(varied.first, c.first);
        EXPECT_EQ(varied.mode, VariedField::Mode::Increment);
        EXPECT_EQ(varied.step, 1u);
    }
}

TEST(Variations, ValuesReadAsNumbersOrInTheFieldsOwnNotation) {
    const FrameDefinition ipv6 = TaggedIpv6Tcp();
    VariationRow mac = Row("mac", "srcAddr");
    mac.first = "00:00:5e:00:53:01";
    mac.step = "0x100";
    mac.last = "00-00-5e-00-58-01";
    VariedField varied = ResolveOne(FrameDefinition(), mac);
    EXPECT_EQ(varied.first, 0x00005e005301u);
    EXPECT_EQ(varied.step, 0x100u);
    EXPECT_EQ(varied.count, 6u);

    // An address gives the bits of the range it is cut to.
    VariationRow source = Row("ip6", "srcAddr", "96-127");
    source.first = "2001:db8::c000:201";
    source.step = "2";
    varied = ResolveOne(ipv6, source);
    EXPECT_EQ(varied.first, 0xc0000201u);
    EXPECT_EQ(varied.count, uint64_t{1} << 32) << "no count nor last: every value of the bits";

    VariationRow ipv4 = Row("ip", "dstAddr");
    ipv4.mode = DecrementMode;
    ipv4.first = "198.51.100.10";
    ipv4.last = "198.51.100.4";
    ipv4.step = "3";
    varied = ResolveOne(FrameDefinition(), ipv4);
    EXPECT_EQ(varied.mode, VariedField::Mode::Decrement);
    EXPECT_EQ(varied.first, 0xc633640au);
    EXPECT_EQ(varied.count, 3u);

    // A last value past the wrap of the bits counts through it.
    VariationRow ttl = Row("ip", "ttl");
    ttl.first = "250";
    ttl.last = "4";
    ttl.step = "5";
    EXPECT_EQ(ResolveOne(FrameDefinition(), ttl).count, 3u);

    VariationRow random = Row("udp", "srcPort");
    random.mode = RandomMode;
    random.low = "49152";
    varied = ResolveOne(FrameDefinition(), random);
    EXPECT_EQ(varied.mode, VariedField::Mode::Random);
    EXPECT_EQ(varied.low, 49152u);
    EXPECT_EQ(varied.high, 0xffffu) << "an empty high end is the field's greatest value";
}

TEST(Variations, RandomRowsDrawFromTheSeedEachRowItsOwn) {
    FrameDefinition def;
    VariationRow random = Row("udp", "srcPort");
    random.mode = RandomMode;
    def.m_variations.rows = {random, random};
    def.m_variations.seed = "0x2a";
    const std::vector<VariedField> first = ResolveVariations(def);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].seed, 0x2au);
    EXPECT_NE(first[0].ValueAt(0), first[1].ValueAt(0));
    const std::vector<VariedField> again = ResolveVariations(def);
    EXPECT_EQ(again[1].seed, first[1].seed);
    def.m_variations.seed = "43";
    EXPECT_NE(ResolveVariations(def)[0].seed, first[0].seed);
}

// Each refusal names the row at fault; what is typed in cells of another
// mode (a count in a random row) is not read.
TEST(Variations, RowsThatDoNotResolveAreRefusedByTheirNumber) {
    const auto with = [](VariationRow row, auto change) {
        change(row);
        return row;
    };
    struct Case {
        std::vector<VariationRow> rows;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{Row("tcp", "seqNumber")},
         "変化 1 行目のフィールド tcp.seqNumber は選んだレイヤにありません。"},
        {{Row("mac", "srcAddr"), Row("mac", "vlanId")},
         "変化 2 行目のフィールド mac.vlanId は選んだレイヤにありません。"},
        {{Row("ipx", "srcAddr")},
         "変化 1 行目のフィールド ipx.srcAddr は選んだレイヤにありません。"},
        {{Row("icmp", "identifier")},
         "変化 1 行目のフィールド icmp.identifier は選んだレイヤにありません。"},
        {{Row("mac", "srcAddr", "40-48")},
         "変化 1 行目のビット範囲「40-48」には、フィールドのビット 0-47 "
         "の中の「先頭-末尾」を指定してください。"},
        {{Row("mac", "srcAddr", "9-8")},
         "変化 1 行目のビット範囲「9-8」には、フィールドのビット 0-47 "
         "の中の「先頭-末尾」を指定してください。"},
        {{Row("ip", "srcAddr", "high")},
         "変化 1 行目のビット範囲「high」には、フィールドのビット 0-31 "
         "の中の「先頭-末尾」を指定してください。"},
        {{Row("mac", "dstAddr"), Row("offset", "", "")},
         "変化 2 行目のオフセットにはバイト数を指定してください。"},
        {{OffsetRow("0", "3")}, "変化 1 行目の幅には 1、2、4、8 のいずれかを指定してください。"},
        {{OffsetRow("103", "4")},
         "変化 1 行目のオフセット 103 と幅 4 がフレーム (106 バイト) の外に出ます。"},
        {{OffsetRow("18446744073709551615", "8")},
         "変化 1 行目のオフセット 18446744073709551615 と幅 8 がフレーム (106 バイト) "
         "の外に出ます。"},
        {{with(Row("ip", "ttl"), [](VariationRow& r) { r.count = "0"; })},
         "変化 1 行目の個数には 1 以上の数値を指定してください。"},
        {{with(Row("ip", "ttl"), [](VariationRow& r) { r.count = "ten"; })},
         "変化 1 行目の個数には 1 以上の数値を指定してください。"},
        {{with(Row("ip", "ttl"),
               [](VariationRow& r) {
                   r.count = "2";
                   r.last = "66";
               })},
         "変化 1 行目には個数か最終値のどちらか一方を指定してください。"},
        {{with(Row("ip", "ttl"),
               [](VariationRow& r) {
                   r.step = "2";
                   r.last = "67";
               })},
         "変化 1 行目の最終値「67」には初期値から増分ずつ進んで届きません。"},
        {{with(Row("ip", "ttl"),
               [](VariationRow& r) {
                   r.step = "0";
                   r.last = "65";
               })},
         "変化 1 行目の最終値「65」には初期値から増分ずつ進んで届きません。"},
        {{with(Row("ip", "ttl"),
               [](VariationRow& r) {
                   r.mode = RandomMode;
                   r.low = "9";
                   r.high = "8";
                   r.count = "0";
               })},
         "変化 1 行目の下限「9」が上限「8」より大きくなっています。"},
        {{with(Row("ip", "ttl"), [](VariationRow& r) { r.first = "256"; })},
         "変化 1 行目の初期値「256」がフィールドのビット数に収まりません。"},
        {{with(Row("ip", "srcAddr"), [](VariationRow& r) { r.step = "0x100000000"; })},
         "変化 1 行目の増分「0x100000000」がフィールドのビット数に収まりません。"},
        {{with(Row("mac", "srcAddr"), [](VariationRow& r) { r.first = "00:00:5e:00:53"; })},
         "変化 1 行目の初期値「00:00:5e:00:53」は数値か、フィールドの書き方で指定してください。"},
        {{with(Row("ip", "srcAddr"), [](VariationRow& r) { r.first = "198.51.100.256"; })},
         "変化 1 行目の初期値「198.51.100.256」は数値か、フィールドの書き方で指定してください。"},
        {{with(Row("udp", "srcPort"), [](VariationRow& r) { r.first = "-1"; })},
         "変化 1 行目の初期値「-1」は数値か、フィールドの書き方で指定してください。"},
        {{with(Row("ip", "ttl"), [](VariationRow& r) { r.mode = 7; })},
         "変化 1 行目の変え方が不正です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        FrameDefinition def;
        def.m_variations.rows = c.rows;
        try {
            ResolveVariations(def);
            ADD_FAILURE() << "resolved";
        } catch (const VariationError& e) {
            EXPECT_EQ(e.what(), c.message);
            EXPECT_STREQ(e.Key(), "variations");
        }
    }

    FrameDefinition def = TaggedIpv6Tcp();
    def.m_variations.rows = {Row("ip6", "dstAddr")};
    EXPECT_THROW(
        {
            try {
                ResolveVariations(def);
            } catch (const VariationError& e) {
                EXPECT_STREQ(e.what(),
                             "変化 1 行目のフィールドは 128 ビットあります。64 ビットまでの"
                             "ビット範囲を指定してください。");
                throw;
            }
        },
        VariationError);

    // The echo's identifier lies past a payload too short to hold it.
    def = LabelledIcmpEcho();
    def.m_headers.m_payload.m_data = "12";
    def.ConvertPayload();
    def.m_variations.rows = {Row("icmp", "sequence")};
    EXPECT_THROW(ResolveVariations(def), VariationError);

    def = FrameDefinition();
    def.m_variations.seed = "-1";
    try {
        ResolveVariations(def);
        ADD_FAILURE() << "resolved";
    } catch (const VariationError& e) {
        EXPECT_STREQ(e.Key(), "variationSeed");
    }
}

// The catalogue of a stack names each field once, in wire order.
TEST(Variations, TheChosenLayersListTheirFieldsInWireOrder) {
    const std::vector<PlacedLayerFields> chosen = ChosenVariableFields(TaggedIpv6Tcp());
    std::vector<std::string> layers;
    for (const PlacedLayerFields& placed : chosen) {
        layers.push_back(placed.name + ':' + placed.layer.key);
        std::set<std::string> names;
        size_t previous = 0;
        for (const VariableField& field : placed.layer.fields) {
            EXPECT_TRUE(names.insert(field.name).second) << field.name;
            EXPECT_GE(field.bitOffset, previous) << field.name;
            previous = field.bitOffset;
            EXPECT_FALSE(field.Caption().empty());
        }
    }
    EXPECT_EQ(layers, (std::vector<std::string>{"Ethernet:mac", "IPv6:ip6", "TCP:tcp"}));
    EXPECT_EQ(chosen[0].layer.fields[2].Caption(), "外側タグ 1 の優先度");
}

TEST(VariedFieldValues, StepsWrapAfterTheCountAndWithinTheBits) {
    const VariedField up = Counted(VariedField::Mode::Increment, 8, 250, 3, 4);
    EXPECT_EQ((std::vector<uint64_t>{up.ValueAt(0), up.ValueAt(1), up.ValueAt(2), up.ValueAt(3),
                                     up.ValueAt(4), up.ValueAt(5)}),
              (std::vector<uint64_t>{250, 253, 0, 3, 250, 253}));
    const VariedField down = Counted(VariedField::Mode::Decrement, 8, 2, 3, 4);
    EXPECT_EQ(
        (std::vector<uint64_t>{down.ValueAt(0), down.ValueAt(1), down.ValueAt(3), down.ValueAt(4)}),
        (std::vector<uint64_t>{2, 255, 249, 2}));
    const VariedField wide = Counted(VariedField::Mode::Increment, 64, ~0ULL, 1, ~0ULL);
    EXPECT_EQ(wide.ValueAt(1), 0u);
}

TEST(VariedFieldValues, RandomValuesStayInRangeAndRepeatForASeed) {
    const VariedField random = Drawn(12, 100, 109, 7);
    std::set<uint64_t> seen;
    for (uint64_t i = 0; i < 1000; ++i) {
        const uint64_t value = random.ValueAt(i);
        ASSERT_GE(value, 100u);
        ASSERT_LE(value, 109u);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 10u) << "every value of the range is drawn";

    const VariedField same = Drawn(12, 100, 109, 7);
    const VariedField other = Drawn(12, 100, 109, 8);
    int differing = 0;
    for (uint64_t i = 0; i < 100; ++i) {
        EXPECT_EQ(same.ValueAt(i), random.ValueAt(i));
        differing += other.ValueAt(i) != random.ValueAt(i) ? 1 : 0;
    }
    EXPECT_GT(differing, 50);

    const VariedField whole = Drawn(64, 0, ~0ULL, 1);
    EXPECT_NE(whole.ValueAt(0), whole.ValueAt(1));
}

TEST(Variations, KeepThroughTheFileAndTheTextForm) {
    FrameDefinition def = TaggedIpv6Tcp();
    VariationRow source = Row("ip6", "srcAddr", "64-127");
    source.first = "2001:db8::1";
    source.count = "1000";
    VariationRow random = OffsetRow("70", "2");
    random.mode = RandomMode;
    random.low = "0x10";
    def.m_variations = {.seed = "18446744073709551615", .rows = {source, random}};

    const std::vector<uint8_t> bytes = DefinitionBytes(def);
    FrameDefinition loaded;
    Archive ar(bytes);
    loaded.Serialize(ar);
    EXPECT_EQ(DefinitionBytes(loaded), bytes);
    EXPECT_EQ(loaded.m_variations.seed, "18446744073709551615");
    ASSERT_EQ(loaded.m_variations.rows.size(), 2u);
    EXPECT_EQ(loaded.m_variations.rows[1].mode, RandomMode);
    EXPECT_EQ(loaded.m_variations.rows[1].offset, "70");

    const std::string json = DefinitionToJson(def);
    EXPECT_NE(json.find(R"("variationSeed": "18446744073709551615")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("mode": "random")"), std::string::npos) << json;
    FrameDefinition read;
    ReadDefinitionJson(JsonBytes(json), read);
    EXPECT_EQ(DefinitionBytes(read), bytes);

    // Nothing varied: no entry, the file as it always was.
    FrameDefinition plain;
    FrameDefinition varied = plain;
    varied.m_variations.rows = {Row("mac", "srcAddr")};
    EXPECT_EQ(DefinitionBytes(plain).size(), 407u);
    EXPECT_GT(DefinitionBytes(varied).size(), 407u);
    varied.m_variations.rows.clear();
    EXPECT_EQ(DefinitionBytes(varied), DefinitionBytes(plain));
}

TEST(Variations, EveryReaderRefusesARowThatDoesNotResolve) {
    // The file's own layers decide: a TCP field under UDP.
    FrameDefinition def;
    def.m_variations.rows = {Row("tcp", "window")};
    const std::string message = "変化 1 行目のフィールド tcp.window は選んだレイヤにありません。";
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "quorvelin-variations-test.qvf";
    {
        const std::vector<uint8_t> bytes = DefinitionBytes(def);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
    FrameDefinition into;
    into.m_frameCount = 9;
    const FileResult loaded = LoadDefinitionFile(path.string(), into);
    std::filesystem::remove(path);
    EXPECT_FALSE(loaded.ok);
    EXPECT_FALSE(loaded.partial);
    EXPECT_EQ(loaded.message, path.string() + ": " + message);
    EXPECT_EQ(into.m_frameCount, 9) << "the open definition stays as it was";

    try {
        ReadDefinitionJson(JsonBytes(DefinitionToJson(def)), into);
        ADD_FAILURE() << "read";
    } catch (const TextFormError& e) {
        EXPECT_EQ(e.what(), "variations: " + message);
    }

    // set takes rows as the text form writes them, and refuses the same.
    FrameDefinition target;
    const std::vector<std::string> good = {
        R"(variations=[{"layer": "udp", "field": "srcPort", "mode": "random", "low": "1024"}])",
        "variationSeed=99"};
    SetDefinitionFields(target, good);
    ASSERT_EQ(target.m_variations.rows.size(), 1u);
    EXPECT_EQ(target.m_variations.rows[0].low, "1024");
    EXPECT_EQ(target.m_variations.seed, "99");
    const std::vector<std::string> tcpUnderUdp = {"transport=tcp"};
    try {
        SetDefinitionFields(target, tcpUnderUdp);
        ADD_FAILURE() << "set";
    } catch (const TextFormError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "variations: 変化 1 行目のフィールド udp.srcPort は選んだレイヤにありません。");
    }
    EXPECT_EQ(target.m_transportLayer, Udp);
    const std::vector<std::string> badSeed = {"variationSeed=seed"};
    EXPECT_THROW(SetDefinitionFields(target, badSeed), TextFormError);
}
