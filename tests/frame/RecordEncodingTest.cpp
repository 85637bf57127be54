#include <gtest/gtest.h>

#include <functional>

#include "FrameDefinition.h"
#include "TestSupport.h"

namespace {

constexpr uint32_t Ip(int a, int b, int c, int d) {
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(b) << 16 |
           static_cast<uint32_t>(c) << 8 | static_cast<uint32_t>(d);
}

// One record's bytes for a definition adjusted by a case.
struct EncodingCase {
    const char* name;
    std::function<void(FrameDefinition&)> adjust;
    const char* expected;
};

using Encoder = std::function<const ByteArray&(FrameDefinition&)>;

void ExpectEncodings(const Encoder& encode, std::initializer_list<EncodingCase> cases) {
    for (const EncodingCase& c : cases) {
        FrameDefinition def;
        if (c.adjust)
            c.adjust(def);
        EXPECT_EQ(ToBytes(encode(def)), Hex(c.expected)) << c.name;
    }
}

TEST(CHeaderMac, Encoding) {
    const Encoder mac = [](FrameDefinition& d) -> const ByteArray& {
        return BuildRecord(d.m_headers.m_mac, d);
    };
    ExpectEncodings(
        mac,
        {
            {"defaults", nullptr, "ff ff ff ff ff ff 00 00 00 00 00 01 08 00"},
            {"automatic type ARP", [](auto& d) { d.m_networkLayer = Arp; },
             "ff ff ff ff ff ff 00 00 00 00 00 01 08 06"},
            {"automatic type IPv6", [](auto& d) { d.m_networkLayer = Ipv6; },
             "ff ff ff ff ff ff 00 00 00 00 00 01 86 DD"},
            {"automatic type Other takes the typed type",
             [](auto& d) { d.m_networkLayer = Other, d.m_headers.m_mac.m_type = "0x88B5"; },
             "ff ff ff ff ff ff 00 00 00 00 00 01 88 B5"},
            {"typed type whatever the layer",
             [](auto& d) { d.m_headers.m_mac.m_autoType = 0, d.m_headers.m_mac.m_type = "0x1234"; },
             "ff ff ff ff ff ff 00 00 00 00 00 01 12 34"},
            {"tag priority 5 CFI 1 VLAN 100",
             [](auto& d) {
                 auto& m = d.m_headers.m_mac;
                 m.m_tagged = 1, m.m_priority = 5, m.m_cfi = 1, m.m_vlanId = "100";
             },
             "ff ff ff ff ff ff 00 00 00 00 00 01 81 00 B0 64 08 00"},
            {"VLAN ID cut to 12 bits",
             [](auto& d) { d.m_headers.m_mac.m_tagged = 1, d.m_headers.m_mac.m_vlanId = "0x1FFF"; },
             "ff ff ff ff ff ff 00 00 00 00 00 01 81 00 0F FF 08 00"},
            {"octal VLAN ID",
             [](auto& d) { d.m_headers.m_mac.m_tagged = 1, d.m_headers.m_mac.m_vlanId = "010"; },
             "ff ff ff ff ff ff 00 00 00 00 00 01 81 00 00 08 08 00"},
            {"CFI 2 spills into the priority",
             [](auto& d) { d.m_headers.m_mac.m_tagged = 1, d.m_headers.m_mac.m_cfi = 2; },
             "ff ff ff ff ff ff 00 00 00 00 00 01 81 00 20 01 08 00"},
            {"address octet texts",
             [](auto& d) { d.m_headers.m_mac.m_srcAddr = {"1", "", "g", "0A", "1g", "Ff"}; },
             "ff ff ff ff ff ff 01 00 00 0A 01 FF 08 00"},
            {"802.3 with typed length",
             [](auto& d) {
                 d.m_headers.m_mac.m_format = Ieee8023, d.m_headers.m_mac.m_autoLength = 0;
             },
             "ff ff ff ff ff ff 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00"},
            {"802.3 LLC/SNAP octets in order",
             [](auto& d) {
                 auto& m = d.m_headers.m_mac;
                 m.m_format = Ieee8023, m.m_autoLength = 0, m.m_length = "0x2E";
                 m.m_llcSnap = {"aa", "AA", "3", "00", "00", "00", "08", "00"};
             },
             "ff ff ff ff ff ff 00 00 00 00 00 01 00 2E AA AA 03 00 00 00 08 00"},
        });
}

// The 802.3 length counts every byte after the length field: LLC/SNAP included.
TEST(CHeaderMac, Ieee8023AutomaticLengthCountsTheBytesAfterTheLengthField) {
    struct LengthCase {
        int tagged;
        int frameLength;
        const char* expected;
    };
    for (const LengthCase& c : {LengthCase{0, 100, "00 56"}, LengthCase{1, 104, "00 56"}}) {
        FrameDefinition def;
        CHeaderMac& mac = def.m_headers.m_mac;
        mac.m_format = Ieee8023;
        mac.m_tagged = c.tagged;
        const Bytes bytes = ToBytes(BuildRecord(mac, def, 0, c.frameLength));
        ASSERT_EQ(bytes.size(), static_cast<size_t>(mac.GetHeaderLength()));
        EXPECT_EQ(Slice(bytes, bytes.size() - 10, 2), Hex(c.expected)) << "tagged " << c.tagged;
    }
}

TEST(CHeaderMac, HeaderLengthByFramingAndTag) {
    FrameDefinition def;
    CHeaderMac& mac = def.m_headers.m_mac;
    const int expected[2][2] = {{14, 18}, {22, 26}};
    for (int format : {Dix, Ieee8023}) {
        for (int tagged : {0, 1}) {
            mac.m_format = format;
            mac.m_tagged = tagged;
            EXPECT_EQ(mac.GetHeaderLength(), expected[format][tagged]);
            EXPECT_EQ(static_cast<int>(BuildRecord(mac, def, 0, 100).GetSize()),
                      expected[format][tagged]);
        }
    }
}

TEST(CHeaderMac, AdapterFillWritesUpperCaseOctets) {
    CHeaderMac mac;
    CHeaderARP arp;
    const uint8_t hardware[] = {0x00, 0x0c, 0x29, 0xab, 0x0f, 0xff};
    mac.FillFromAdapter(hardware);
    arp.FillFromAdapter(hardware);
    const OctetTexts<6> expected{"00", "0C", "29", "AB", "0F", "FF"};
    EXPECT_EQ(mac.m_srcAddr, expected);
    EXPECT_EQ(arp.m_senderMac, expected);
    EXPECT_EQ(arp.m_targetMac[0], "ff");
}

// IPv4 header of a frame with a 64-byte payload under UDP (frame length 106).
TEST(CHeaderIP, Encoding) {
    const Encoder ip = [](FrameDefinition& d) -> const ByteArray& {
        return BuildRecord(d.m_headers.m_ip, d);
    };
    const auto addresses = [](FrameDefinition& d) {
        d.m_headers.m_ip.m_srcAddr = Ip(192, 168, 0, 1);
        d.m_headers.m_ip.m_dstAddr = Ip(192, 168, 0, 2);
    };
    ExpectEncodings(
        ip,
        {
            {"defaults", nullptr, "45 00 00 5C 00 00 00 00 40 11 7A 92 00 00 00 00 00 00 00 00"},
            {"addresses", addresses, "45 00 00 5C 00 00 00 00 40 11 F9 3D C0 A8 00 01 C0 A8 00 02"},
            {"tagged frame keeps the total length", [](auto& d) { d.m_headers.m_mac.m_tagged = 1; },
             "45 00 00 5C 00 00 00 00 40 11 7A 92 00 00 00 00 00 00 00 00"},
            {"TCP", [](auto& d) { d.m_transportLayer = Tcp; },
             "45 00 00 68 00 00 00 00 40 06 7A 91 00 00 00 00 00 00 00 00"},
            {"ICMP", [](auto& d) { d.m_transportLayer = Icmp; },
             "45 00 00 58 00 00 00 00 40 01 7A A6 00 00 00 00 00 00 00 00"},
            {"IGMP", [](auto& d) { d.m_transportLayer = Igmp; },
             "45 00 00 1C 00 00 00 00 40 02 7A E1 00 00 00 00 00 00 00 00"},
            {"Raw takes the typed protocol", [](auto& d) { d.m_transportLayer = Raw; },
             "45 00 00 54 00 00 00 00 40 FF 79 AC 00 00 00 00 00 00 00 00"},
            {"typed protocol whatever the layer",
             [](auto& d) {
                 d.m_headers.m_ip.m_autoProtocol = 0, d.m_headers.m_ip.m_protocol = "6";
             },
             "45 00 00 5C 00 00 00 00 40 06 7A 9D 00 00 00 00 00 00 00 00"},
            {"version 6 header length 15",
             [](auto& d) { d.m_headers.m_ip.m_version = 6, d.m_headers.m_ip.m_headerLength = 15; },
             "6F 00 00 5C 00 00 00 00 40 11 50 92 00 00 00 00 00 00 00 00"},
            {"texts cut to their fields",
             [](auto& d) {
                 auto& h = d.m_headers.m_ip;
                 h.m_tos = "256", h.m_ttl = "064", h.m_fragment = "0x4000",
                 h.m_identification = "0x12345";
             },
             "45 00 00 5C 23 45 40 00 34 11 23 4D 00 00 00 00 00 00 00 00"},
            {"typed checksum",
             [](auto& d) {
                 d.m_headers.m_ip.m_autoChecksum = 0, d.m_headers.m_ip.m_checksum = "0x1234";
             },
             "45 00 00 5C 00 00 00 00 40 11 12 34 00 00 00 00 00 00 00 00"},
            {"typed total length",
             [](auto& d) {
                 d.m_headers.m_ip.m_autoLength = 0, d.m_headers.m_ip.m_totalLength = "64";
             },
             "45 00 00 40 00 00 00 00 40 11 7A AE 00 00 00 00 00 00 00 00"},
        });
}

TEST(CHeaderIP, AddressesStepModulo2To32) {
    struct StepCase {
        uint32_t base;
        int increment;
        int frameIndex;
        uint32_t expected;
    };
    const StepCase cases[] = {
        {Ip(10, 0, 0, 255), 1, 0, Ip(10, 0, 0, 255)},
        {Ip(10, 0, 0, 255), 1, 1, Ip(10, 0, 1, 0)},
        {Ip(10, 0, 0, 255), -1, 1, Ip(10, 0, 0, 254)},
        {Ip(255, 255, 255, 255), 1, 1, Ip(0, 0, 0, 0)},
        {Ip(0, 0, 0, 1), -2, 1, Ip(255, 255, 255, 255)},
    };
    for (const StepCase& c : cases) {
        CHeaderIP ip;
        ip.m_srcAddr = ip.m_dstAddr = c.base;
        ip.m_srcIncrement = ip.m_dstIncrement = c.increment;
        EXPECT_EQ(ip.GetSrcAddrAt(c.frameIndex), c.expected);
        EXPECT_EQ(ip.GetDstAddrAt(c.frameIndex), c.expected);
    }
    FrameDefinition def;
    def.m_headers.m_ip.m_srcAddr = Ip(10, 0, 0, 255);
    def.m_headers.m_ip.m_srcIncrement = 1;
    EXPECT_EQ(Slice(ToBytes(BuildRecord(def.m_headers.m_ip, def, 1, 106)), 12, 4),
              Hex("0A 00 01 00"));
}

TEST(CHeaderIP6, Encoding) {
    const Encoder ip6 = [](FrameDefinition& d) -> const ByteArray& {
        d.m_networkLayer = Ipv6;
        return BuildRecord(d.m_headers.m_ip6, d);
    };
    const char* addresses =
        "20 01 00 00 00 00 00 00 00 00 00 00 00 00 00 01 "
        "20 01 00 00 00 00 00 00 00 00 00 00 00 00 00 02";
    const std::string defaults = std::string("60 00 00 00 00 48 11 40 ") + addresses;
    ExpectEncodings(
        ip6,
        {
            {"defaults", nullptr, defaults.c_str()},
            {"tagged", [](auto& d) { d.m_headers.m_mac.m_tagged = 1; }, defaults.c_str()},
            {"802.3", [](auto& d) { d.m_headers.m_mac.m_format = Ieee8023; }, defaults.c_str()},
            {"class and flow label",
             [](auto& d) {
                 d.m_headers.m_ip6.m_trafficClass = "0xB8",
                 d.m_headers.m_ip6.m_flowLabel = "0x12345";
             },
             (std::string("6B 81 23 45 00 48 11 40 ") + addresses).c_str()},
            {"fields cut",
             [](auto& d) {
                 d.m_headers.m_ip6.m_trafficClass = "256",
                 d.m_headers.m_ip6.m_flowLabel = "0x1FFFFF";
             },
             (std::string("60 0F FF FF 00 48 11 40 ") + addresses).c_str()},
            {"TCP", [](auto& d) { d.m_transportLayer = Tcp; },
             (std::string("60 00 00 00 00 54 06 40 ") + addresses).c_str()},
            {"ICMP is next header 58", [](auto& d) { d.m_transportLayer = Icmp; },
             (std::string("60 00 00 00 00 44 3A 40 ") + addresses).c_str()},
            {"IGMP", [](auto& d) { d.m_transportLayer = Igmp; },
             (std::string("60 00 00 00 00 08 02 40 ") + addresses).c_str()},
            {"Raw takes the typed next header",
             [](auto& d) { d.m_transportLayer = Raw, d.m_headers.m_ip6.m_nextHeader = "59"; },
             (std::string("60 00 00 00 00 40 3B 40 ") + addresses).c_str()},
            {"dotted quad source", [](auto& d) { d.m_headers.m_ip6.m_srcAddr = "192.168.0.1"; },
             "60 00 00 00 00 48 11 40 C0 A8 00 01 00 00 00 00 00 00 00 00 00 00 00 00 "
             "20 01 00 00 00 00 00 00 00 00 00 00 00 00 00 02"},
            {"seven colons", [](auto& d) { d.m_headers.m_ip6.m_dstAddr = "fe80::1:2:3:4:5:6"; },
             "60 00 00 00 00 48 11 40 20 01 00 00 00 00 00 00 00 00 00 00 00 00 00 01 "
             "FE 80 00 00 00 01 00 02 00 03 00 04 00 05 00 06"},
        });
}

TEST(CHeaderIP6, InvalidAddressesAreReportedSourceFirstAndStillEncoded) {
    FrameDefinition def;
    RecordingSink sink;
    def.m_networkLayer = Ipv6;
    def.m_headers.m_ip6.m_srcAddr = "2001::g";
    def.m_headers.m_ip6.m_dstAddr = "::1:2:3:4:5:6:7";
    const Bytes bytes = ToBytes(BuildRecord(def.m_headers.m_ip6, def, 0, -1, sink));
    ASSERT_EQ(bytes.size(), 40u);
    EXPECT_EQ(Slice(bytes, 8, 16), Bytes(16, 0));
    EXPECT_EQ(sink.messages, (std::vector<std::string>{"IPv6 ソースアドレス形式が不正です。",
                                                       "IPv6 宛先アドレス形式が不正です。"}));
}

TEST(CHeaderUDP, Encoding) {
    const Encoder udp = [](FrameDefinition& d) -> const ByteArray& {
        d.m_headers.m_ip.m_srcAddr = Ip(192, 168, 0, 1);
        d.m_headers.m_ip.m_dstAddr = Ip(192, 168, 0, 2);
        return BuildRecord(d.m_headers.m_udp, d);
    };
    const auto payload = [](const char* length) {
        return [length](FrameDefinition& d) {
            d.m_headers.m_payload.m_length = length;
            d.m_headers.m_payload.ConvertToBytes();
        };
    };
    ExpectEncodings(
        udp,
        {
            {"defaults under IPv4", nullptr, "04 00 04 00 00 48 76 0A"},
            {"defaults under IPv6", [](auto& d) { d.m_networkLayer = Ipv6; },
             "04 00 04 00 00 48 B7 59"},
            {"empty payload", payload("0"), "04 00 04 00 00 08 76 8A"},
            {"odd payload", payload("3"), "04 00 04 00 00 0B 76 84"},
            {"length ignores framing and tag",
             [](auto& d) { d.m_headers.m_mac.m_format = Ieee8023, d.m_headers.m_mac.m_tagged = 1; },
             "04 00 04 00 00 48 76 0A"},
            {"port cut to 16 bits", [](auto& d) { d.m_headers.m_udp.m_srcPort = "70000"; },
             "11 70 04 00 00 48 68 9A"},
            {"typed checksum zero stays zero",
             [](auto& d) {
                 d.m_headers.m_udp.m_autoChecksum = 0, d.m_headers.m_udp.m_checksum = "0";
             },
             "04 00 04 00 00 48 00 00"},
            {"typed length, pseudo-header still counts the payload",
             [](auto& d) {
                 d.m_headers.m_udp.m_autoLength = 0, d.m_headers.m_udp.m_length = "0x10";
             },
             "04 00 04 00 00 10 76 42"},
        });
}

TEST(CHeaderUDP, ComputedZeroChecksumIsSentAsFFFF) {
    // A source port chosen so that the sum over the rest is all ones.
    FrameDefinition def;
    def.m_headers.m_payload.m_length = "0";
    def.m_headers.m_payload.ConvertToBytes();
    def.m_networkLayer = Other + 1;  // no pseudo-header: the header alone is summed
    def.m_headers.m_udp.m_srcPort = std::to_string(0xFFFF - 0x0400 - 0x0008);
    EXPECT_EQ(Slice(ToBytes(BuildRecord(def.m_headers.m_udp, def, 0, 0)), 6, 2), Hex("FF FF"));
}

TEST(CHeaderTCP, Encoding) {
    const Encoder tcp = [](FrameDefinition& d) -> const ByteArray& {
        d.m_transportLayer = Tcp;
        d.m_headers.m_ip.m_srcAddr = Ip(192, 168, 0, 1);
        d.m_headers.m_ip.m_dstAddr = Ip(192, 168, 0, 2);
        return BuildRecord(d.m_headers.m_tcp, d);
    };
    const auto flags = [](int value) {
        return [value](FrameDefinition& d) {
            auto& t = d.m_headers.m_tcp;
            t.m_flagUrg = t.m_flagAck = t.m_flagPsh = t.m_flagRst = t.m_flagSyn = t.m_flagFin =
                value;
            t.m_autoChecksum = 0;
        };
    };
    ExpectEncodings(
        tcp,
        {
            {"defaults", nullptr, "04 00 04 00 00 00 00 00 00 00 00 00 50 10 00 00 26 41 00 00"},
            {"only SYN",
             [](auto& d) {
                 d.m_headers.m_tcp.m_flagAck = 0, d.m_headers.m_tcp.m_flagSyn = 1,
                 d.m_headers.m_tcp.m_autoChecksum = 0;
             },
             "04 00 04 00 00 00 00 00 00 00 00 00 50 02 00 00 00 00 00 00"},
            {"all flags", flags(1), "04 00 04 00 00 00 00 00 00 00 00 00 50 3F 00 00 00 00 00 00"},
            {"header length 6",
             [](auto& d) {
                 d.m_headers.m_tcp.m_headerLength = 6, d.m_headers.m_tcp.m_autoChecksum = 0;
             },
             "04 00 04 00 00 00 00 00 00 00 00 00 60 10 00 00 00 00 00 00"},
            {"header length 17",
             [](auto& d) {
                 d.m_headers.m_tcp.m_headerLength = 17, d.m_headers.m_tcp.m_autoChecksum = 0;
             },
             "04 00 04 00 00 00 00 00 00 00 00 00 10 10 00 00 00 00 00 00"},
            {"sequence numbers at and past the top",
             [](auto& d) {
                 auto& t = d.m_headers.m_tcp;
                 t.m_seqNumber = "0xFFFFFFFF", t.m_ackNumber = "4294967296", t.m_autoChecksum = 0;
             },
             "04 00 04 00 FF FF FF FF FF FF FF FF 50 10 00 00 00 00 00 00"},
            {"minus one",
             [](auto& d) {
                 d.m_headers.m_tcp.m_seqNumber = "-1", d.m_headers.m_tcp.m_autoChecksum = 0;
             },
             "04 00 04 00 FF FF FF FF 00 00 00 00 50 10 00 00 00 00 00 00"},
            {"typed checksum",
             [](auto& d) {
                 d.m_headers.m_tcp.m_autoChecksum = 0, d.m_headers.m_tcp.m_checksum = "0xBEEF";
             },
             "04 00 04 00 00 00 00 00 00 00 00 00 50 10 00 00 BE EF 00 00"},
            {"window and urgent pointer",
             [](auto& d) {
                 auto& t = d.m_headers.m_tcp;
                 t.m_window = "0x10000", t.m_urgentPointer = "0x1234", t.m_autoChecksum = 0;
             },
             "04 00 04 00 00 00 00 00 00 00 00 00 50 10 00 00 00 00 12 34"},
        });
}

// Stepped ports wrap both ways; the pseudo-header uses the addresses of the same frame.
TEST(TransportRecords, PortsAndPseudoHeaderFollowTheFrameIndex) {
    struct PortCase {
        const char* base;
        int increment;
        int frameIndex;
        const char* expected;
    };
    for (const PortCase& c : {PortCase{"65535", 1, 1, "00 00"}, PortCase{"1024", -1, 2, "03 FE"},
                              PortCase{"0", -1, 1, "FF FF"}}) {
        FrameDefinition def;
        def.m_headers.m_udp.m_srcPort = def.m_headers.m_tcp.m_srcPort = c.base;
        def.m_headers.m_udp.m_srcIncrement = def.m_headers.m_tcp.m_srcIncrement = c.increment;
        EXPECT_EQ(Slice(ToBytes(BuildRecord(def.m_headers.m_udp, def, c.frameIndex, 0)), 0, 2),
                  Hex(c.expected));
        EXPECT_EQ(Slice(ToBytes(BuildRecord(def.m_headers.m_tcp, def, c.frameIndex, 0)), 0, 2),
                  Hex(c.expected));
    }

    // Frame 3 with a stepped source equals an unstepped frame with that source.
    for (int transport : {Udp, Tcp}) {
        FrameDefinition stepped;
        stepped.m_transportLayer = transport;
        stepped.m_headers.m_ip.m_srcAddr = Ip(10, 0, 0, 1);
        stepped.m_headers.m_ip.m_srcIncrement = 1;
        stepped.m_headers.m_ip.m_dstIncrement = 2;
        FrameDefinition fixed;
        fixed.m_transportLayer = transport;
        fixed.m_headers.m_ip.m_srcAddr = Ip(10, 0, 0, 4);
        fixed.m_headers.m_ip.m_dstAddr = Ip(0, 0, 0, 6);
        const int length = fixed.GetFrameLength();
        const Bytes expected(fixed.BuildFrame(0, QuietSink()),
                             fixed.BuildFrame(0, QuietSink()) + length);
        const Bytes actual(stepped.BuildFrame(3, QuietSink()),
                           stepped.BuildFrame(3, QuietSink()) + length);
        EXPECT_EQ(actual, expected) << "transport " << transport;
    }
}

TEST(CHeaderTCP, OddPayloadIsPaddedForTheSumOnly) {
    FrameDefinition def;
    def.m_transportLayer = Tcp;
    def.m_headers.m_payload.m_dataEntry = 1;
    def.m_headers.m_payload.m_data = "01 02 03";
    def.m_headers.m_payload.ConvertToBytes();
    // Pseudo-header 0 0 0 6 00 17 (length 23), header, payload 0102 0300.
    const Bytes bytes = ToBytes(BuildRecord(def.m_headers.m_tcp, def, 0, 0));
    EXPECT_EQ(Slice(bytes, 16, 2), Hex("A3 D0"));
    EXPECT_EQ(def.GetFrameLength(), 14 + 20 + 20 + 3);
}

TEST(CHeaderICMP, Encoding) {
    const Encoder icmp = [](FrameDefinition& d) -> const ByteArray& {
        return BuildRecord(d.m_headers.m_icmp, d);
    };
    const auto emptyPayload = [](FrameDefinition& d) {
        d.m_headers.m_payload.m_length = "0";
        d.m_headers.m_payload.ConvertToBytes();
    };
    ExpectEncodings(
        icmp, {
                  {"defaults, 64 zero bytes", nullptr, "08 00 F7 FF"},
                  {"defaults, empty payload", emptyPayload, "08 00 F7 FF"},
                  {"computed zero stays zero",
                   [&](auto& d) {
                       emptyPayload(d), d.m_headers.m_icmp.m_type = "255",
                                        d.m_headers.m_icmp.m_code = "255";
                   },
                   "FF FF 00 00"},
                  {"type cut to 8 bits", [](auto& d) { d.m_headers.m_icmp.m_type = "0x100"; },
                   "00 00 FF FF"},
                  {"odd payload summed with a zero byte",
                   [](auto& d) {
                       auto& p = d.m_headers.m_payload;
                       p.m_dataEntry = 1, p.m_data = "01 02 03";
                       p.ConvertToBytes();
                   },
                   "08 00 F3 FD"},
                  {"IPv6 carrying 17", [](auto& d) { d.m_networkLayer = Ipv6; }, "08 00 F7 FF"},
                  {"typed checksum",
                   [](auto& d) {
                       d.m_headers.m_icmp.m_autoChecksum = 0,
                       d.m_headers.m_icmp.m_checksum = "0x1234";
                   },
                   "08 00 12 34"},
              });
}

TEST(CHeaderIGMP, Encoding) {
    const Encoder igmp = [](FrameDefinition& d) -> const ByteArray& {
        return BuildRecord(d.m_headers.m_igmp, d);
    };
    ExpectEncodings(
        igmp,
        {
            {"IGMPv1 defaults", nullptr, "11 00 EE FF 00 00 00 00"},
            {"IGMPv2 defaults", [](auto& d) { d.m_headers.m_igmp.m_igmpVersion = 1; },
             "11 64 EE 9B 00 00 00 00"},
            {"IGMPv2 group 224.0.0.1",
             [](auto& d) {
                 d.m_headers.m_igmp.m_igmpVersion = 1,
                 d.m_headers.m_igmp.m_groupAddr = Ip(224, 0, 0, 1);
             },
             "11 64 0E 9A E0 00 00 01"},
            {"v1 type 2", [](auto& d) { d.m_headers.m_igmp.m_v1Type = "2"; },
             "12 00 ED FF 00 00 00 00"},
            {"v1 version low nibble", [](auto& d) { d.m_headers.m_igmp.m_v1Version = "0x12"; },
             "21 00 DE FF 00 00 00 00"},
            {"v1 type low nibble", [](auto& d) { d.m_headers.m_igmp.m_v1Type = "0x1F"; },
             "1F 00 E0 FF 00 00 00 00"},
            {"v2 max response time cut",
             [](auto& d) {
                 d.m_headers.m_igmp.m_igmpVersion = 1, d.m_headers.m_igmp.m_v2MaxRespTime = "256";
             },
             "11 00 EE FF 00 00 00 00"},
            {"typed zero checksum",
             [](auto& d) {
                 d.m_headers.m_igmp.m_autoChecksum = 0, d.m_headers.m_igmp.m_checksum = "0";
             },
             "11 00 00 00 00 00 00 00"},
        });
}

TEST(CHeaderARP, Encoding) {
    const Encoder arp = [](FrameDefinition& d) -> const ByteArray& {
        return BuildRecord(d.m_headers.m_arp, d, 5);
    };
    ExpectEncodings(
        arp,
        {
            {"defaults", nullptr,
             "00 01 08 00 06 04 00 01 00 00 00 00 00 01 00 00 00 00 FF FF FF FF FF FF 00 00 00 00"},
            {"reply", [](auto& d) { d.m_headers.m_arp.m_operation = "2"; },
             "00 01 08 00 06 04 00 02 00 00 00 00 00 01 00 00 00 00 FF FF FF FF FF FF 00 00 00 00"},
            {"address lengths do not change the layout",
             [](auto& d) { d.m_headers.m_arp.m_hardwareAddrLength = "8"; },
             "00 01 08 00 08 04 00 01 00 00 00 00 00 01 00 00 00 00 FF FF FF FF FF FF 00 00 00 00"},
            {"octet texts and protocol addresses",
             [](auto& d) {
                 auto& a = d.m_headers.m_arp;
                 a.m_senderMac = {"0a", "0A", "a", "g", "1g", "FF"};
                 a.m_senderIp = Ip(192, 168, 0, 1), a.m_targetIp = Ip(10, 0, 0, 1);
             },
             "00 01 08 00 06 04 00 01 0A 0A 0A 00 01 FF C0 A8 00 01 FF FF FF FF FF FF 0A 00 00 01"},
        });
}

}  // namespace
