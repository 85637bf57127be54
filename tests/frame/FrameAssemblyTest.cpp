#include <gtest/gtest.h>

#include "FrameDefinition.h"
#include "TestSupport.h"

namespace {

Bytes BuildBytes(FrameDefinition& def, int frameIndex) {
    const int length = def.GetFrameLength();
    const uint8_t* frame = def.BuildFrame(frameIndex, QuietSink());
    EXPECT_EQ(def.m_frame.GetSize(), static_cast<size_t>(length))
        << "assembled bytes differ from the length";
    const Bytes bytes(frame, frame + length);
    // Built into a caller's buffer, the frame is the same.
    Bytes intoBuffer(static_cast<size_t>(length), 0xAA);
    def.BuildFrame(frameIndex, intoBuffer, QuietSink());
    EXPECT_EQ(intoBuffer, bytes) << "built into a buffer";
    return bytes;
}

// Concatenation of the records' own encodings for the same frame.
Bytes Concatenate(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct LayerCase {
    int network;
    int transport;
    int expectedLength;
};

TEST(FrameDefinition, LengthAndAssemblyAgreeForEveryLayerChoice) {
    // DIX without tag, 64-byte payload.
    const LayerCase cases[] = {
        {Ipv4, Udp, 106}, {Ipv4, Tcp, 118}, {Ipv4, Icmp, 102}, {Ipv4, Igmp, 42},  {Ipv4, Raw, 98},
        {Ipv6, Udp, 126}, {Ipv6, Tcp, 138}, {Ipv6, Icmp, 122}, {Ipv6, Igmp, 62},  {Ipv6, Raw, 118},
        {Arp, Udp, 42},   {Arp, Igmp, 42},  {Other, Udp, 78},  {Other, Igmp, 78}, {7, Udp, 86},
        {7, 9, 78},       {Ipv4, 9, 98},
    };
    for (const LayerCase& c : cases) {
        FrameDefinition def;
        def.m_networkLayer = c.network;
        def.m_transportLayer = c.transport;
        EXPECT_EQ(def.GetFrameLength(), c.expectedLength) << c.network << "/" << c.transport;
        EXPECT_EQ(BuildBytes(def, 0).size(), static_cast<size_t>(c.expectedLength));
    }
}

TEST(FrameDefinition, RecordsFollowEachOtherInWireOrder) {
    FrameDefinition def;
    def.m_headers.m_payload.m_dataEntry = 1;
    def.m_headers.m_payload.m_data = "de ad be ef";
    def.m_headers.m_payload.ConvertToBytes();
    const Bytes payload = Hex("de ad be ef");
    const auto part = [&](const ByteArray& bytes) { return ToBytes(bytes); };
    CHeaders& h = def.m_headers;

    const Bytes ipv4Udp = BuildBytes(def, 0);
    const int length = def.GetFrameLength();
    EXPECT_EQ(ipv4Udp, Concatenate({part(BuildRecord(h.m_mac, def, 0, length)),
                                    part(BuildRecord(h.m_ip, def, 0, length)),
                                    part(BuildRecord(h.m_udp, def, 0, length)), payload}));

    def.m_networkLayer = Ipv6;
    def.m_transportLayer = Raw;
    const Bytes ipv6Raw = BuildBytes(def, 0);
    EXPECT_EQ(ipv6Raw, Concatenate({part(BuildRecord(h.m_mac, def)),
                                    part(BuildRecord(h.m_ip6, def)), payload}));

    def.m_networkLayer = Arp;
    EXPECT_EQ(BuildBytes(def, 0), Concatenate({part(BuildRecord(h.m_mac, def, 0, 42)),
                                               part(BuildRecord(h.m_arp, def, 0, 42))}));

    def.m_networkLayer = Other;
    EXPECT_EQ(BuildBytes(def, 0), Concatenate({part(BuildRecord(h.m_mac, def, 0, 18)), payload}));

    // An unknown network layer adds no header: the transport follows the Ethernet header.
    def.m_networkLayer = 7;
    def.m_transportLayer = Icmp;
    EXPECT_EQ(BuildBytes(def, 0), Concatenate({part(BuildRecord(h.m_mac, def, 0, 22)),
                                               part(BuildRecord(h.m_icmp, def, 0, 22)), payload}));

    def.m_networkLayer = Ipv4;
    def.m_transportLayer = Igmp;
    EXPECT_EQ(BuildBytes(def, 0), Concatenate({part(BuildRecord(h.m_mac, def, 0, 42)),
                                               part(BuildRecord(h.m_ip, def, 0, 42)),
                                               part(BuildRecord(h.m_igmp, def, 0, 42))}));
}

TEST(FrameDefinition, ShortFramesAreNotPadded) {
    FrameDefinition def;
    def.m_networkLayer = Other;
    def.m_headers.m_payload.m_length = "0";
    def.m_headers.m_payload.ConvertToBytes();
    EXPECT_EQ(BuildBytes(def, 0), Hex("ff ff ff ff ff ff 00 00 00 00 00 01 08 00"));
}

TEST(FrameDefinition, Ieee8023FrameCarriesTheLengthOfWhatFollowsTheLengthField) {
    FrameDefinition def;
    def.m_headers.m_mac.m_format = Ieee8023;
    def.m_headers.m_payload.m_length = "50";
    def.m_headers.m_payload.ConvertToBytes();
    ASSERT_EQ(def.GetFrameLength(), 100);
    const Bytes frame = BuildBytes(def, 0);
    EXPECT_EQ(Slice(frame, 12, 2), Hex("00 56"));
    // The IPv4 total length still counts from the end of the Ethernet header.
    EXPECT_EQ(Slice(frame, 22 + 2, 2), Hex("00 4E"));
}

TEST(FrameDefinition, SteppingChangesOnlyWhatStepsAndOnlyWhenAnIncrementIsSet) {
    FrameDefinition def;
    EXPECT_FALSE(def.m_headers.UsesFrameIndex());
    EXPECT_EQ(BuildBytes(def, 5), BuildBytes(def, 0));

    const auto set = [](int CHeaderIP::*ipMember, int CHeaderUDP::*udpMember,
                        int CHeaderTCP::*tcpMember) {
        FrameDefinition d;
        if (ipMember)
            d.m_headers.m_ip.*ipMember = 1;
        if (udpMember)
            d.m_headers.m_udp.*udpMember = -1;
        if (tcpMember)
            d.m_headers.m_tcp.*tcpMember = 3;
        return d.m_headers.UsesFrameIndex();
    };
    EXPECT_TRUE(set(&CHeaderIP::m_srcIncrement, nullptr, nullptr));
    EXPECT_TRUE(set(&CHeaderIP::m_dstIncrement, nullptr, nullptr));
    EXPECT_TRUE(set(nullptr, &CHeaderUDP::m_srcIncrement, nullptr));
    EXPECT_TRUE(set(nullptr, &CHeaderUDP::m_dstIncrement, nullptr));
    EXPECT_TRUE(set(nullptr, nullptr, &CHeaderTCP::m_srcIncrement));
    EXPECT_TRUE(set(nullptr, nullptr, &CHeaderTCP::m_dstIncrement));

    // A TCP increment under UDP still counts, yet frames stay identical.
    def.m_headers.m_tcp.m_srcIncrement = 1;
    EXPECT_TRUE(def.m_headers.UsesFrameIndex());
    EXPECT_EQ(BuildBytes(def, 5), BuildBytes(def, 0));

    def.m_headers.m_ip.m_dstIncrement = 1;
    def.m_headers.m_udp.m_dstIncrement = 2;
    const Bytes frame2 = BuildBytes(def, 2);
    EXPECT_EQ(Slice(frame2, 14 + 16, 4), Hex("00 00 00 02"));
    EXPECT_EQ(Slice(frame2, 34 + 2, 2), Hex("04 04"));
}

TEST(FrameDefinition, CopiesAreIndependentSnapshots) {
    FrameDefinition def;
    FrameDefinition snapshot = def;
    def.m_headers.m_udp.m_srcPort = "80";
    def.m_networkLayer = Arp;
    EXPECT_EQ(snapshot.GetFrameLength(), 106);
    EXPECT_EQ(Slice(BuildBytes(snapshot, 0), 34, 2), Hex("04 00"));
}

TEST(FrameDefinition, BufferOfAnotherLengthIsRefusedUntouched) {
    FrameDefinition def;
    for (const size_t size : {size_t{0}, size_t{105}, size_t{107}}) {
        Bytes buffer(size, 0xAA);
        EXPECT_THROW(def.BuildFrame(0, buffer, QuietSink()), std::invalid_argument) << size;
        EXPECT_EQ(buffer, Bytes(size, 0xAA)) << size;
    }
}

struct Ipv6MessageCase {
    int transport;
    int autoChecksum;
    std::vector<std::string> expected;
};

// Each record that uses an invalid IPv6 address reports it, source first: the
// IPv6 header, then the UDP, TCP or ICMPv6 checksum over the pseudo-header.
TEST(FrameDefinition, InvalidIpv6AddressesAreReportedByEveryRecordThatUsesThem) {
    const std::string src = "IPv6 ソースアドレス形式が不正です。";
    const std::string dst = "IPv6 宛先アドレス形式が不正です。";
    const Ipv6MessageCase cases[] = {
        {Udp, 1, {src, dst, src, dst}},  {Tcp, 1, {src, dst, src, dst}}, {Udp, 0, {src, dst}},
        {Icmp, 1, {src, dst, src, dst}}, {Icmp, 0, {src, dst}},          {Raw, 1, {src, dst}},
    };
    for (const Ipv6MessageCase& c : cases) {
        FrameDefinition def;
        def.m_networkLayer = Ipv6;
        def.m_transportLayer = c.transport;
        def.m_headers.m_udp.m_autoChecksum = c.autoChecksum;
        def.m_headers.m_tcp.m_autoChecksum = c.autoChecksum;
        def.m_headers.m_icmp.m_autoChecksum = c.autoChecksum;
        def.m_headers.m_ip6.m_srcAddr = "2001::g";
        def.m_headers.m_ip6.m_dstAddr = "1:2";
        RecordingSink sink;
        def.BuildFrame(0, sink);
        EXPECT_EQ(sink.messages, c.expected) << c.transport << "/" << c.autoChecksum;
        RecordingSink bufferSink;
        Bytes buffer(static_cast<size_t>(def.GetFrameLength()));
        def.BuildFrame(0, buffer, bufferSink);
        EXPECT_EQ(bufferSink.messages, c.expected) << "into a buffer";
    }

    // Valid addresses, or the same texts under IPv4, report nothing.
    FrameDefinition def;
    RecordingSink sink;
    def.BuildFrame(0, sink);
    def.m_headers.m_ip6.m_srcAddr = "2001::g";
    def.BuildFrame(0, sink);
    def.m_networkLayer = Ipv6;
    def.m_headers.m_ip6.m_srcAddr = "2001:db8::1";
    def.BuildFrame(0, sink);
    EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
