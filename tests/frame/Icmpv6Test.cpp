#include <gtest/gtest.h>

#include <functional>

#include "FrameDefinition.h"
#include "TestSupport.h"

namespace {

// Checksums here come from this plain RFC 1071 sum, never from the model's own.
uint16_t ReferenceChecksum(const Bytes& bytes) {
    uint32_t sum = 0;
    for (size_t i = 0; i < bytes.size(); i += 2)
        sum += static_cast<uint32_t>(bytes[i] << 8 | (i + 1 < bytes.size() ? bytes[i + 1] : 0));
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

Bytes Joined(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

void PutChecksum(Bytes& frame, size_t at, uint16_t checksum) {
    frame[at] = static_cast<uint8_t>(checksum >> 8);
    frame[at + 1] = static_cast<uint8_t>(checksum);
}

const char kMacs[] = "02 00 5e 00 00 02 02 00 5e 00 00 01";
const char kIpv6Source[] = "20 01 0d b8 00 00 00 00 00 00 00 00 00 00 00 01";       // 2001:db8::1
const char kIpv6Destination[] = "20 01 0d b8 00 00 00 00 00 00 00 00 00 00 00 02";  // 2001:db8::2
constexpr size_t kIpv6IcmpAt = 14 + 40;
constexpr size_t kIpv4IcmpAt = 14 + 20;

// An echo request 2001:db8::1 -> 2001:db8::2 (192.0.2.1 -> 198.51.100.2 under
// IPv4), identifier 0x1234, sequence 1, as the model builds it.
FrameDefinition EchoDefinition(int network) {
    FrameDefinition def;
    def.m_networkLayer = network;
    def.m_transportLayer = Icmp;
    CHeaders& h = def.m_headers;
    h.m_mac.m_dstAddr = {"02", "00", "5e", "00", "00", "02"};
    h.m_mac.m_srcAddr = {"02", "00", "5e", "00", "00", "01"};
    h.m_ip.m_srcAddr = 0xC0000201;
    h.m_ip.m_dstAddr = 0xC6336402;
    h.m_ip6.m_srcAddr = "2001:db8::1";
    h.m_ip6.m_dstAddr = "2001:db8::2";
    h.m_icmp.m_type = network == Ipv6 ? "128" : "8";
    h.m_payload.m_dataEntry = 1;
    h.m_payload.m_data = "12 34 00 01 61 62 63 64";
    h.m_payload.ConvertToBytes();
    return def;
}

// The IPv6 frame written out, its ICMP checksum summed by the reference over
// the pseudo-header (when icmpv6) and the message.
Bytes Ipv6Frame(const std::string& nextHeader, const std::string& message, bool icmpv6) {
    const Bytes body = Hex(message);
    const auto length = static_cast<uint8_t>(body.size());
    Bytes frame = Joined({Hex(kMacs),
                          Hex("86 dd 60 00 00 00"),
                          {0, length},
                          Hex(nextHeader),
                          Hex("40"),
                          Hex(kIpv6Source),
                          Hex(kIpv6Destination),
                          body});
    const Bytes pseudo =
        Joined({Hex(kIpv6Source), Hex(kIpv6Destination), {0, 0, 0, length}, Hex("00 00 00 3a")});
    PutChecksum(frame, kIpv6IcmpAt + 2, ReferenceChecksum(icmpv6 ? Joined({pseudo, body}) : body));
    return frame;
}

Bytes Ipv4Frame(const std::string& protocol, const std::string& message) {
    const Bytes body = Hex(message);
    const auto total = static_cast<uint8_t>(20 + body.size());
    Bytes header = Joined({Hex("45 00 00"),
                           {total},
                           Hex("00 00 00 00 40"),
                           Hex(protocol),
                           Hex("00 00 c0 00 02 01 c6 33 64 02")});
    PutChecksum(header, 10, ReferenceChecksum(header));
    Bytes frame = Joined({Hex(kMacs), Hex("08 00"), header, body});
    PutChecksum(frame, kIpv4IcmpAt + 2, ReferenceChecksum(body));
    return frame;
}

struct IcmpCase {
    const char* name;
    int network;
    std::function<void(CHeaders&)> adjust;
    Bytes expected;
};

TEST(Icmpv6, FramesMatchTheBytesWrittenByHand) {
    const char* request = "80 00 00 00 12 34 00 01 61 62 63 64";
    const IcmpCase cases[] = {
        {"echo request: next header 58, pseudo-header summed", Ipv6, nullptr,
         Ipv6Frame("3a", request, true)},
        {"echo reply", Ipv6, [](CHeaders& h) { h.m_icmp.m_type = "129"; },
         Ipv6Frame("3a", "81 00 00 00 12 34 00 01 61 62 63 64", true)},
        {"odd message length", Ipv6,
         [](CHeaders& h) {
             h.m_payload.m_data = "12 34 00 01 61";
             h.m_payload.ConvertToBytes();
         },
         Ipv6Frame("3a", "80 00 00 00 12 34 00 01 61", true)},
        {"typed next header 58 is ICMPv6 too", Ipv6,
         [](CHeaders& h) { h.m_ip6.m_autoNextHeader = 0, h.m_ip6.m_nextHeader = "58"; },
         Ipv6Frame("3a", request, true)},
        {"typed next header 1 keeps the ICMPv4 message", Ipv6,
         [](CHeaders& h) { h.m_ip6.m_autoNextHeader = 0, h.m_ip6.m_nextHeader = "1"; },
         Ipv6Frame("01", request, false)},
        {"typed checksum stays as typed", Ipv6,
         [](CHeaders& h) { h.m_icmp.m_autoChecksum = 0, h.m_icmp.m_checksum = "0"; },
         [&] {
             Bytes frame = Ipv6Frame("3a", request, true);
             PutChecksum(frame, kIpv6IcmpAt + 2, 0);
             return frame;
         }()},
        {"IPv4: protocol 1, no pseudo-header", Ipv4, nullptr,
         Ipv4Frame("01", "08 00 00 00 12 34 00 01 61 62 63 64")},
        {"IPv4: a typed protocol 58 changes nothing else", Ipv4,
         [](CHeaders& h) { h.m_ip.m_autoProtocol = 0, h.m_ip.m_protocol = "58"; },
         Ipv4Frame("3a", "08 00 00 00 12 34 00 01 61 62 63 64")},
    };
    for (const IcmpCase& c : cases) {
        FrameDefinition def = EchoDefinition(c.network);
        if (c.adjust)
            c.adjust(def.m_headers);
        const uint8_t* frame = def.BuildFrame(0, QuietSink());
        EXPECT_EQ(Bytes(frame, frame + def.GetFrameLength()), c.expected) << c.name;
    }
    // The reference agrees with the echo request's checksum summed apart from this test.
    EXPECT_EQ(Slice(cases[0].expected, kIpv6IcmpAt + 2, 2), Hex("4d 48"));
}

}  // namespace
