// IPv6 extension headers as rows of the IPv6 record: their octets, the
// chain of next headers, the payload length, the pseudo-header's final
// destination, what is refused, and how the file keeps them.
#include <gtest/gtest.h>

#include "Archive.h"
#include "CHeaderIP6.h"
#include "Checksum.h"
#include "DefinitionFile.h"
#include "DefinitionJson.h"
#include "TestSupport.h"

namespace {

constexpr size_t kIp6At = 14;
constexpr size_t kChainAt = kIp6At + 40;

Bytes Built(FrameDefinition& def, MessageSink& sink = QuietSink()) {
    const uint8_t* frame = def.BuildFrame(0, sink);
    return {frame, frame + def.GetFrameLength()};
}

FrameDefinition UdpOverIpv6(std::vector<Ipv6Extension> extensions) {
    FrameDefinition def;
    def.m_networkLayer = Ipv6;
    def.m_headers.m_ip6.m_srcAddr = "2001:db8::1";
    def.m_headers.m_ip6.m_dstAddr = "2001:db8::2";
    def.m_headers.m_ip6.m_extensions = std::move(extensions);
    def.m_headers.m_payload.m_dataEntry = 1;
    def.m_headers.m_payload.m_data = "01 02 03";
    def.m_headers.m_payload.ConvertToBytes();
    return def;
}

Ipv6Extension Row(const char* type, const char* data = "") {
    Ipv6Extension row;
    row.type = type;
    row.data = data;
    return row;
}

TEST(Ipv6ExtensionsTest, RowsBuildTheirHeadersInUnitsOfEightOctets) {
    Ipv6Extension fragment = Row("fragment");
    fragment.fragmentOffset = "185";
    fragment.moreFragments = "1";
    fragment.identification = "0x12345678";
    Ipv6Extension route = Row("routing");
    route.addresses = "2001:db8::a 2001:db8::b";
    Ipv6Extension segments = Row("routing");
    segments.routingType = "4";
    segments.addresses = "2001:db8::b 2001:db8::a";
    Ipv6Extension unlisted = Row("43");
    unlisted.routingType = "3";
    unlisted.segmentsLeft = "1";
    unlisted.data = "aa";
    Ipv6Extension other = Row("253");
    other.data = "01 02 03 04 05 06";
    Ipv6Extension typedLength = Row("destination");
    typedLength.length = "3";
    typedLength.nextHeader = "59";
    const std::string a = "20 01 0d b8 00 00 00 00 00 00 00 00 00 00 00 0a ";
    const std::string b = "20 01 0d b8 00 00 00 00 00 00 00 00 00 00 00 0b ";
    const struct {
        const char* name;
        Ipv6Extension row;
        std::string octets;  // the header, next header UDP
    } cases[] = {
        {"router alert, PadN", Row("hop-by-hop", "05 02 00 00"), "11 00 05 02 00 00 01 00"},
        {"one octet short, Pad1", Row("destination", "1e 03 00 00 00"), "11 00 1e 03 00 00 00 00"},
        {"no options", Row("hop-by-hop"), "11 00 01 04 00 00 00 00"},
        {"a second unit", Row("60", "1e 06 00 00 00 00 00 00"),
         "11 01 1e 06 00 00 00 00 00 00 01 04 00 00 00 00"},
        {"fragment", fragment, "11 00 05 c9 12 34 56 78"},
        {"routing type 0", route, "11 04 00 02 00 00 00 00 " + a + b},
        {"segment routing", segments, "11 04 04 01 01 00 00 00 " + b + a},
        {"routing data", unlisted, "11 00 03 01 aa 00 00 00"},
        {"any other", other, "11 00 01 02 03 04 05 06"},
        {"typed length and next header", typedLength, "3b 03 01 04 00 00 00 00"},
    };
    for (const auto& c : cases) {
        FrameDefinition def = UdpOverIpv6({c.row});
        RecordingSink sink;
        const Bytes frame = Built(def, sink);
        const Bytes octets = Hex(c.octets);
        EXPECT_TRUE(sink.messages.empty()) << c.name;
        ASSERT_EQ(frame.size(), kChainAt + octets.size() + 8 + 3) << c.name;
        EXPECT_EQ(Slice(frame, kChainAt, octets.size()), octets) << c.name;
        // The payload length covers the header.
        EXPECT_EQ(frame[kIp6At + 5], octets.size() + 8 + 3) << c.name;
        // Read back, the rows build the same header; a typed length that
        // runs past the packet does not read.
        const std::optional<ImportedIpv6Extensions> chain = ImportIpv6Extensions(
            Slice(frame, kChainAt, frame.size() - kChainAt), frame[kIp6At + 6]);
        ASSERT_EQ(chain.has_value(), c.row.length == "auto") << c.name;
        if (chain) {
            EXPECT_EQ(chain->length, octets.size()) << c.name;
            EXPECT_EQ(EncodeIpv6Extensions(chain->rows, chain->carried).bytes, octets) << c.name;
        }
    }
}

TEST(Ipv6ExtensionsTest, EachNextHeaderNamesTheOneAfterItAndTheLastTheTransport) {
    FrameDefinition def =
        UdpOverIpv6({Row("hop-by-hop"), Row("routing"), Row("fragment"), Row("destination")});
    def.m_transportLayer = Tcp;
    Bytes frame = Built(def);
    EXPECT_EQ(frame[kIp6At + 6], 0);
    EXPECT_EQ(frame[kChainAt], 43);
    EXPECT_EQ(frame[kChainAt + 8], 44);
    EXPECT_EQ(frame[kChainAt + 16], 60);
    EXPECT_EQ(frame[kChainAt + 24], 6);

    // Without a transport header the typed next header ends the chain.
    def.m_transportLayer = Raw;
    def.m_headers.m_ip6.m_nextHeader = "59";
    frame = Built(def);
    EXPECT_EQ(frame[kIp6At + 6], 0);
    EXPECT_EQ(frame[kChainAt + 24], 59);
}

// RFC 8200 8.1: with segments left, the upper layer sums the final
// destination: a type 0 route's last address, a segment list's first
// (RFC 8754); with none left, the destination address.
TEST(Ipv6ExtensionsTest, PseudoHeaderTakesTheFinalDestinationOfARoutingHeader) {
    const struct {
        const char* routingType;
        const char* segmentsLeft;
        const char* finalDestination;
    } cases[] = {
        {"0", "auto", "2001:db8::b"},
        {"4", "auto", "2001:db8::a"},
        {"0", "0", "2001:db8::2"},
    };
    for (const auto& c : cases) {
        Ipv6Extension route = Row("routing");
        route.routingType = c.routingType;
        route.segmentsLeft = c.segmentsLeft;
        route.addresses = "2001:db8::a 2001:db8::b";
        FrameDefinition def = UdpOverIpv6({route});
        const Bytes frame = Built(def);
        const size_t udpAt = kChainAt + 40;

        FrameDefinition plain = UdpOverIpv6({});
        plain.m_headers.m_ip6.m_dstAddr = c.finalDestination;
        const Bytes expected = Built(plain);
        EXPECT_EQ(Slice(frame, udpAt, 8), Slice(expected, kChainAt, 8)) << c.finalDestination;
    }
}

TEST(Ipv6ExtensionsTest, ChainsThatCannotBeBuiltAreRefusedNamingTheRow) {
    Ipv6Extension fragment = Row("fragment");
    fragment.fragmentOffset = "8192";
    Ipv6Extension flag = Row("fragment");
    flag.moreFragments = "2";
    Ipv6Extension address = Row("routing");
    address.addresses = "2001:db8::1 2001:db8::g";
    Ipv6Extension routingType = Row("routing");
    routingType.routingType = "256";
    Ipv6Extension tooLong = Row("253");
    tooLong.data = std::string(2047 * 2, '0');
    Ipv6Extension length = Row("hop-by-hop");
    length.length = "256";
    Ipv6Extension nextHeader = Row("hop-by-hop");
    nextHeader.nextHeader = "udp";
    Ipv6Extension data = Row("destination");
    data.data = "zz";
    const struct {
        std::vector<Ipv6Extension> rows;
        const char* message;
    } cases[] = {
        {{Row("hop-by-hop"), Row("hop")}, "IPv6 拡張ヘッダ 2 行目の種類が不正です。"},
        {{fragment}, "IPv6 拡張ヘッダ 1 行目のフラグメントの値が不正です。"},
        {{flag}, "IPv6 拡張ヘッダ 1 行目のフラグメントの値が不正です。"},
        {{address}, "IPv6 拡張ヘッダ 1 行目のアドレスが不正です。"},
        {{routingType}, "IPv6 拡張ヘッダ 1 行目のルーティングタイプが不正です。"},
        {{Row("fragment"), tooLong}, "IPv6 拡張ヘッダ 2 行目が2048オクテットを超えます。"},
        {{length}, "IPv6 拡張ヘッダ 1 行目の長さが1オクテットに収まりません。"},
        {{nextHeader}, "IPv6 拡張ヘッダ 1 行目の次ヘッダが不正です。"},
        {{data}, "IPv6 拡張ヘッダ 1 行目のデータが16進数ではありません。"},
        {std::vector<Ipv6Extension>(33,
                                    [] {
                                        Ipv6Extension big = Row("253");
                                        big.data = std::string(2046 * 2, '0');
                                        return big;
                                    }()),
         "IPv6 拡張ヘッダが 32 行目でペイロード長の上限65535オクテットを超えます。"},
    };
    for (const auto& c : cases) {
        FrameDefinition def = UdpOverIpv6(c.rows);
        RecordingSink sink;
        const Bytes frame = Built(def, sink);
        EXPECT_EQ(sink.messages, std::vector<std::string>{c.message});
        // A refused chain builds the header alone, naming the transport.
        EXPECT_EQ(frame.size(), kChainAt + 8 + 3) << c.message;
        EXPECT_EQ(frame[kIp6At + 6], 17) << c.message;
    }
}

TEST(Ipv6ExtensionsTest, FileAndTextFormKeepTheRows) {
    FrameDefinition plain = UdpOverIpv6({});
    const std::vector<uint8_t> plainBytes = DefinitionBytes(plain);

    Ipv6Extension route = Row("routing");
    route.routingType = "4";
    route.addresses = "2001:db8::a 2001:db8::b";
    FrameDefinition def = UdpOverIpv6({Row("hop-by-hop", "05 02 00 00"), route});
    const std::vector<uint8_t> bytes = DefinitionBytes(def);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(plainBytes.size())),
              plainBytes);

    FrameDefinition loaded;
    Archive ar(bytes);
    loaded.Serialize(ar);
    ASSERT_EQ(loaded.m_headers.m_ip6.m_extensions.size(), 2u);
    EXPECT_EQ(loaded.m_headers.m_ip6.m_extensions[1].addresses, route.addresses);
    EXPECT_EQ(Built(loaded), Built(def));

    const std::string json = DefinitionToJson(def);
    FrameDefinition read;
    ReadDefinitionJson({reinterpret_cast<const uint8_t*>(json.data()), json.size()}, read);
    EXPECT_EQ(DefinitionBytes(read), bytes);
}

}  // namespace
