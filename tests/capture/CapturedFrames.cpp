#include "CapturedFrames.h"

#include <gtest/gtest.h>
#include <pcap/pcap.h>

#include <cstdio>

#include "Checksum.h"
#include "MessageSink.h"
#include "NumberText.h"

namespace {

// An IPv4/UDP frame between documentation addresses with a five-byte payload.
FrameDefinition BaseDefinition() {
    FrameDefinition def;
    CHeaders& h = def.m_headers;
    h.m_mac.m_srcAddr = {"02", "00", "5e", "00", "00", "01"};
    h.m_mac.m_dstAddr = {"02", "00", "5e", "00", "00", "02"};
    h.m_ip.m_srcAddr = 0xC0000201;  // 192.0.2.1
    h.m_ip.m_dstAddr = 0xC6336402;  // 198.51.100.2
    h.m_ip6.m_srcAddr = "2001:db8::1";
    h.m_ip6.m_dstAddr = "2001:db8:0:1:0:1:0:2";
    h.m_payload.m_dataEntry = 1;
    h.m_payload.m_data = "de ad be ef 01";
    return def;
}

Bytes Built(const std::function<void(FrameDefinition&)>& edit) {
    FrameDefinition def = BaseDefinition();
    edit(def);
    def.m_headers.m_payload.ConvertToBytes();
    const uint8_t* frame = def.BuildFrame(0, StandardErrorSink());
    return {frame, frame + def.GetFrameLength()};
}

// Writes the IPv4 header checksum over headerLength bytes at offset at.
void SetIpv4Checksum(Bytes& frame, size_t at, int headerLength) {
    frame[at + 10] = frame[at + 11] = 0;
    const uint16_t sum = InternetChecksum(frame.data() + at, headerLength, 0, headerLength);
    frame[at + 10] = static_cast<uint8_t>(sum >> 8);
    frame[at + 11] = static_cast<uint8_t>(sum);
}

const char kMacs[] = "02 00 5e 00 00 02  02 00 5e 00 00 01";

// IPv4 with a four-byte option (router alert) before a UDP header.
Bytes Ipv4WithOptions() {
    Bytes frame = HexBytes(std::string(kMacs) +
                           "08 00  46 00 00 25 12 34 00 00 40 11 00 00 c0 00 02 01 c6 33 64 02"
                           "94 04 00 00  04 00 00 35 00 0d 00 00  de ad be ef 01");
    SetIpv4Checksum(frame, 14, 24);
    return frame;
}

// The same with the option's length one beyond the header's end.
Bytes Ipv4WithOptionOverrun() {
    Bytes frame = Ipv4WithOptions();
    frame[14 + 21] = 5;
    SetIpv4Checksum(frame, 14, 24);
    return frame;
}

// A later fragment of a UDP datagram: its bytes are no UDP header.
Bytes Ipv4LaterFragment() {
    Bytes frame = HexBytes(std::string(kMacs) +
                           "08 00  45 00 00 24 12 34 00 b9 40 11 00 00 c0 00 02 01 c6 33 64 02"
                           "00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f");
    SetIpv4Checksum(frame, 14, 20);
    return frame;
}

std::function<void(const FrameDefinition&)> Nothing() {
    return [](const FrameDefinition&) {};
}

// Stacked tags, label stacks and trailers around the usual UDP frame.
void AddLinkLayerCases(std::vector<CapturedCase>& table) {
    table.push_back({"a 0x9100 tag over an 802.1Q tag", Built([](FrameDefinition& def) {
                         CHeaderMac& mac = def.m_headers.m_mac;
                         mac.m_outerTags = {{.tpid = "0x9100", .priority = 6, .vlanId = "4095"}};
                         mac.m_tagged = 1;
                         mac.m_vlanId = "7";
                     }),
                     Ipv4, Udp, [](const FrameDefinition& def) {
                         const CHeaderMac& mac = def.m_headers.m_mac;
                         ASSERT_EQ(mac.m_outerTags.size(), 1u);
                         EXPECT_EQ(ParseNumber(mac.m_outerTags[0].tpid, 0), 0x9100u);
                         EXPECT_EQ(mac.m_outerTags[0].priority, 6);
                         EXPECT_EQ(mac.m_outerTags[0].vlanId, "4095");
                         EXPECT_EQ(mac.m_tagged, 1);
                         EXPECT_EQ(mac.m_vlanId, "7");
                     }});
    table.push_back({"one 802.1ad tag alone is an outer tag", Built([](FrameDefinition& def) {
                         def.m_headers.m_mac.m_outerTags = {{.dei = 1, .vlanId = "20"}};
                     }),
                     Ipv4, Udp, [](const FrameDefinition& def) {
                         EXPECT_EQ(def.m_headers.m_mac.m_outerTags.size(), 1u);
                         EXPECT_EQ(def.m_headers.m_mac.m_outerTags[0].dei, 1);
                         EXPECT_EQ(def.m_headers.m_mac.m_tagged, 0);
                     }});
    table.push_back({"TCP over IPv6 under three MPLS labels", Built([](FrameDefinition& def) {
                         def.m_networkLayer = Ipv6;
                         def.m_transportLayer = Tcp;
                         def.m_headers.m_mac.m_mplsLabels = {
                             {.label = "1048575"}, {.label = "3", .trafficClass = 7}, {.ttl = "1"}};
                     }),
                     Ipv6, Tcp, [](const FrameDefinition& def) {
                         const CHeaderMac& mac = def.m_headers.m_mac;
                         ASSERT_EQ(mac.m_mplsLabels.size(), 3u);
                         EXPECT_EQ(mac.m_mplsLabels[0].label, "1048575");
                         EXPECT_EQ(mac.m_mplsLabels[1].trafficClass, 7);
                         EXPECT_EQ(mac.m_mplsLabels[2].ttl, "1");
                         EXPECT_EQ(mac.m_autoBottomOfStack, 1);
                         EXPECT_EQ(mac.m_autoType, 1);
                         EXPECT_EQ(def.m_headers.m_tcp.m_autoChecksum, 1);
                     }});
    table.push_back({"what follows a label stack without an IP version is payload",
                     HexBytes(std::string(kMacs) + "88 47 00 01 01 40  de ad be ef"), Other, Udp,
                     [](const FrameDefinition& def) {
                         EXPECT_EQ(def.m_headers.m_mac.m_mplsLabels.size(), 1u);
                         EXPECT_EQ(def.m_headers.m_payload.GetByteCount(), 4);
                     }});
    table.push_back({"a label stack the frame cuts off stays payload",
                     HexBytes(std::string(kMacs) + "88 47 00 01 00 40  00 02 00 40  45"), Other,
                     Udp, [](const FrameDefinition& def) {
                         EXPECT_TRUE(def.m_headers.m_mac.m_mplsLabels.empty());
                         EXPECT_EQ(def.m_headers.m_mac.m_type, "0x8847");
                         EXPECT_EQ(def.m_headers.m_payload.GetByteCount(), 9);
                     }});
    table.push_back({"bottom of stack set early: what follows is the network layer",
                     Built([](FrameDefinition& def) {
                         CHeaderMac& mac = def.m_headers.m_mac;
                         mac.m_mplsLabels = {{.bottom = 1}, {.bottom = 1}};
                         mac.m_autoBottomOfStack = 0;
                         def.m_networkLayer = Other;
                     }),
                     Other, Udp, [](const FrameDefinition& def) {
                         EXPECT_EQ(def.m_headers.m_mac.m_mplsLabels.size(), 1u);
                     }});
    Bytes trailed = Built([](auto&) {});
    trailed.insert(trailed.end(), {0x00, 0x11, 0x22, 0x33});
    table.push_back({"bytes after the IPv4 datagram are a typed trailer", trailed, Ipv4, Udp,
                     [](const FrameDefinition& def) {
                         const CHeaders& h = def.m_headers;
                         EXPECT_EQ(h.m_mac.m_trailer, HexTrailer);
                         EXPECT_EQ(h.m_mac.m_trailerData, "00 11 22 33");
                         EXPECT_EQ(h.m_ip.m_autoLength, 1);
                         EXPECT_EQ(h.m_udp.m_autoChecksum, 1);
                         EXPECT_EQ(h.m_payload.GetByteCount(), 5);
                     }});
    Bytes longZeros = Built([](auto&) {});
    longZeros.resize(longZeros.size() + 30);
    table.push_back(
        {"zeros beyond the shortest frame are typed, not padding", longZeros, Ipv4, Udp,
         [](const FrameDefinition& def) { EXPECT_EQ(def.m_headers.m_mac.m_trailer, HexTrailer); }});
}
}  // namespace

Bytes HexBytes(const std::string& text) {
    Bytes bytes;
    std::string digits;
    for (char c : text) {
        if (c == ' ' || c == '\n')
            continue;
        digits += c;
        if (digits.size() == 2) {
            bytes.push_back(static_cast<uint8_t>(std::stoul(digits, nullptr, 16)));
            digits.clear();
        }
    }
    return bytes;
}

std::vector<CapturedCase> CapturedFrameTable() {
    std::vector<CapturedCase> table;
    table.push_back(
        {"UDP over IPv4, every automatic value as computed", Built([](auto&) {}), Ipv4, Udp,
         [](const FrameDefinition& def) {
             const CHeaders& h = def.m_headers;
             EXPECT_EQ(h.m_mac.m_autoType, 1);
             EXPECT_EQ(h.m_mac.m_srcAddr[2], "5e");
             EXPECT_EQ(h.m_ip.m_autoLength + h.m_ip.m_autoProtocol + h.m_ip.m_autoChecksum, 3);
             EXPECT_EQ(h.m_ip.m_srcAddr, 0xC0000201u);
             EXPECT_EQ(h.m_udp.m_srcPort, "1024");
             EXPECT_EQ(h.m_udp.m_autoLength + h.m_udp.m_autoChecksum, 2);
             EXPECT_EQ(h.m_payload.GetByteCount(), 5);
             EXPECT_EQ(def.m_frameCount, 1);
             EXPECT_EQ(def.m_intervalMs, 1000);
         }});
    table.push_back({"UDP with a zero checksum and a length that lies",
                     Built([](FrameDefinition& def) {
                         CHeaderUDP& udp = def.m_headers.m_udp;
                         udp.m_autoChecksum = udp.m_autoLength = 0;
                         udp.m_checksum = "0";
                         udp.m_length = "99";
                         def.m_headers.m_ip.m_autoProtocol = 0;
                         def.m_headers.m_ip.m_protocol = "17";
                     }),
                     Ipv4, Udp, [](const FrameDefinition& def) {
                         const CHeaderUDP& udp = def.m_headers.m_udp;
                         EXPECT_EQ(udp.m_autoChecksum, 0);
                         EXPECT_EQ(udp.m_checksum, "0x0000");
                         EXPECT_EQ(udp.m_autoLength, 0);
                         EXPECT_EQ(udp.m_length, "99");
                         // The protocol matches the layer, so it is automatic again.
                         EXPECT_EQ(def.m_headers.m_ip.m_autoProtocol, 1);
                     }});
    table.push_back({"IPv4 with a wrong header checksum and a lying total length",
                     Built([](FrameDefinition& def) {
                         CHeaderIP& ip = def.m_headers.m_ip;
                         ip.m_autoChecksum = ip.m_autoLength = 0;
                         ip.m_checksum = "0xBEEF";
                         ip.m_totalLength = "1000";
                         ip.m_tos = "0xB8";
                         ip.m_fragment = "0x4000";
                         ip.m_identification = "0x1234";
                         ip.m_ttl = "1";
                     }),
                     Ipv4, Udp, [](const FrameDefinition& def) {
                         const CHeaderIP& ip = def.m_headers.m_ip;
                         EXPECT_EQ(ip.m_autoChecksum, 0);
                         EXPECT_EQ(ip.m_checksum, "0xBEEF");
                         EXPECT_EQ(ip.m_autoLength, 0);
                         EXPECT_EQ(ip.m_totalLength, "1000");
                         EXPECT_EQ(ip.m_tos, "0xB8");
                         EXPECT_EQ(ip.m_fragment, "0x4000");
                     }});
    table.push_back({"TCP SYN over IPv6 with an MSS option", Built([](FrameDefinition& def) {
                         def.m_networkLayer = Ipv6;
                         def.m_transportLayer = Tcp;
                         CHeaderTCP& tcp = def.m_headers.m_tcp;
                         tcp.m_headerLength = 6;
                         tcp.m_flagSyn = 1;
                         tcp.m_flagAck = 0;
                         tcp.m_seqNumber = "4000000000";
                         tcp.m_window = "64240";
                         tcp.m_srcPort = "49152";
                         tcp.m_dstPort = "80";
                         def.m_headers.m_ip6.m_trafficClass = "0xB8";
                         def.m_headers.m_ip6.m_flowLabel = "0x12345";
                         def.m_headers.m_payload.m_data = "02 04 05 b4";
                     }),
                     Ipv6, Tcp, [](const FrameDefinition& def) {
                         const CHeaderTCP& tcp = def.m_headers.m_tcp;
                         EXPECT_EQ(tcp.m_headerLength, 6);
                         EXPECT_EQ(tcp.m_flagSyn + tcp.m_flagAck, 1);
                         EXPECT_EQ(tcp.m_flagSyn, 1);
                         EXPECT_EQ(tcp.m_seqNumber, "4000000000");
                         EXPECT_EQ(tcp.m_autoChecksum, 1);
                         ASSERT_EQ(tcp.m_options.size(), 1u);
                         EXPECT_EQ(tcp.m_options[0].m_kind, "mss");
                         EXPECT_EQ(tcp.m_options[0].m_value, "1460");
                         EXPECT_EQ(tcp.m_autoHeaderLength, 1);
                         EXPECT_EQ(def.m_headers.m_payload.GetByteCount(), 0);
                         const CHeaderIP6& ip6 = def.m_headers.m_ip6;
                         EXPECT_EQ(ip6.m_srcAddr, "2001:db8::1");
                         EXPECT_EQ(ip6.m_dstAddr, "2001:db8:0:1:0:1:0:2");
                         EXPECT_EQ(ip6.m_autoLength + ip6.m_autoNextHeader, 2);
                     }});
    table.push_back({"ICMP echo over IPv4", Built([](FrameDefinition& def) {
                         def.m_transportLayer = Icmp;
                         def.m_headers.m_payload.m_data = "12 34 00 01 61 62 63";
                     }),
                     Ipv4, Icmp, [](const FrameDefinition& def) {
                         EXPECT_EQ(def.m_headers.m_icmp.m_type, "8");
                         EXPECT_EQ(def.m_headers.m_icmp.m_autoChecksum, 1);
                         EXPECT_EQ(def.m_headers.m_payload.GetByteCount(), 7);
                     }});
    table.push_back({"IGMPv2 membership report", Built([](FrameDefinition& def) {
                         def.m_transportLayer = Igmp;
                         CHeaderIGMP& igmp = def.m_headers.m_igmp;
                         igmp.m_igmpVersion = 1;
                         igmp.m_v2Type = "0x16";
                         igmp.m_v2MaxRespTime = "0";
                         igmp.m_groupAddr = 0xEF000001;
                     }),
                     Ipv4, Igmp, [](const FrameDefinition& def) {
                         const CHeaderIGMP& igmp = def.m_headers.m_igmp;
                         EXPECT_EQ(igmp.m_igmpVersion, 1);
                         EXPECT_EQ(igmp.m_v2Type, "0x16");
                         EXPECT_EQ(igmp.m_groupAddr, 0xEF000001u);
                         EXPECT_EQ(igmp.m_autoChecksum, 1);
                     }});
    table.push_back({"IGMPv1 query",
                     Built([](FrameDefinition& def) { def.m_transportLayer = Igmp; }), Ipv4, Igmp,
                     [](const FrameDefinition& def) {
                         EXPECT_EQ(def.m_headers.m_igmp.m_igmpVersion, 0);
                         EXPECT_EQ(def.m_headers.m_igmp.m_v1Type, "1");
                     }});
    table.push_back({"ARP reply", Built([](FrameDefinition& def) {
                         def.m_networkLayer = Arp;
                         CHeaderARP& arp = def.m_headers.m_arp;
                         arp.m_operation = "2";
                         arp.m_senderMac = {"02", "00", "5e", "00", "00", "01"};
                         arp.m_senderIp = 0xC0000201;
                         arp.m_targetIp = 0xC0000202;
                     }),
                     Arp, Udp, [](const FrameDefinition& def) {
                         const CHeaderARP& arp = def.m_headers.m_arp;
                         EXPECT_EQ(arp.m_operation, "2");
                         EXPECT_EQ(arp.m_senderMac[5], "01");
                         EXPECT_EQ(arp.m_targetIp, 0xC0000202u);
                         EXPECT_EQ(def.m_headers.m_mac.m_autoType, 1);
                     }});
    table.push_back({"802.1Q tag with priority and CFI", Built([](FrameDefinition& def) {
                         CHeaderMac& mac = def.m_headers.m_mac;
                         mac.m_tagged = 1;
                         mac.m_priority = 5;
                         mac.m_cfi = 1;
                         mac.m_vlanId = "100";
                     }),
                     Ipv4, Udp, [](const FrameDefinition& def) {
                         const CHeaderMac& mac = def.m_headers.m_mac;
                         EXPECT_EQ(mac.m_tagged, 1);
                         EXPECT_EQ(mac.m_priority, 5);
                         EXPECT_EQ(mac.m_cfi, 1);
                         EXPECT_EQ(mac.m_vlanId, "100");
                         EXPECT_EQ(def.m_headers.m_ip.m_autoLength, 1);
                     }});
    table.push_back({"IEEE 802.3 with SNAP and a tag, carrying IPv4",
                     Built([](FrameDefinition& def) {
                         CHeaderMac& mac = def.m_headers.m_mac;
                         mac.m_format = Ieee8023;
                         mac.m_tagged = 1;
                         mac.m_llcSnap = {"aa", "aa", "03", "00", "00", "00", "08", "00"};
                     }),
                     Ipv4, Udp, [](const FrameDefinition& def) {
                         const CHeaderMac& mac = def.m_headers.m_mac;
                         EXPECT_EQ(mac.m_format, Ieee8023);
                         EXPECT_EQ(mac.m_autoLength, 1);
                         EXPECT_EQ(mac.m_llcSnap[6], "08");
                     }});
    table.push_back({"IEEE 802.3 with a plain LLC header (spanning tree), padded",
                     HexBytes("01 80 c2 00 00 00  02 00 5e 00 00 01  00 26  42 42 03 00 00 00 00 00"
                              "80 00 02 00 5e 00 00 01 00 00 00 00 80 00 02 00 5e 00 00 01 80 01"
                              "00 00 14 00 02 00 0f 00  00 00 00 00 00 00 00 00"),
                     Other, Udp, [](const FrameDefinition& def) {
                         const CHeaderMac& mac = def.m_headers.m_mac;
                         EXPECT_EQ(mac.m_format, Ieee8023);
                         EXPECT_EQ(mac.m_autoLength, 0);  // the padding is not counted
                         EXPECT_EQ(mac.m_length, "0x0026");
                         EXPECT_EQ(mac.m_llcSnap[0], "42");
                     }});
    Bytes padded = Built([](FrameDefinition& def) {
        def.m_transportLayer = Tcp;
        def.m_headers.m_payload.m_data.clear();
    });
    padded.resize(60);  // a 54-byte TCP ACK padded to the Ethernet minimum
    table.push_back(
        {"TCP ACK with Ethernet padding", padded, Ipv4, Tcp, [](const FrameDefinition& def) {
             const CHeaders& h = def.m_headers;
             EXPECT_EQ(h.m_ip.m_autoLength, 1);
             EXPECT_EQ(h.m_ip.m_autoChecksum, 1);
             EXPECT_EQ(h.m_tcp.m_autoChecksum, 1);
             EXPECT_EQ(h.m_payload.GetByteCount(), 0);
             EXPECT_EQ(h.m_mac.m_trailer, PaddingTrailer);
         }});
    table.push_back({"TCP options that do not read stay in the payload",
                     Built([](FrameDefinition& def) {
                         def.m_transportLayer = Tcp;
                         def.m_headers.m_tcp.m_headerLength = 6;
                         def.m_headers.m_payload.m_data = "1e 01 00 00";  // a length of 1
                     }),
                     Ipv4, Tcp, [](const FrameDefinition& def) {
                         const CHeaderTCP& tcp = def.m_headers.m_tcp;
                         EXPECT_TRUE(tcp.m_options.empty());
                         EXPECT_EQ(tcp.m_headerLength, 6);
                         EXPECT_EQ(tcp.m_autoChecksum, 1);
                         EXPECT_EQ(def.m_headers.m_payload.GetByteCount(), 4);
                     }});
    Bytes optionsInPadding = Built([](FrameDefinition& def) {
        def.m_transportLayer = Tcp;
        def.m_headers.m_tcp.m_headerLength = 6;
        def.m_headers.m_payload.m_data.clear();
    });
    const Bytes mssInPadding = HexBytes("02 04 05 b4 00 00");
    optionsInPadding.insert(optionsInPadding.end(), mssInPadding.begin(), mssInPadding.end());
    table.push_back({"TCP options are read no further than IPv4 carries", optionsInPadding, Ipv4,
                     Tcp, [](const FrameDefinition& def) {
                         EXPECT_TRUE(def.m_headers.m_tcp.m_options.empty());
                         EXPECT_EQ(def.m_headers.m_ip.m_totalLength, "40");
                         EXPECT_EQ(def.m_headers.m_payload.GetByteCount(), 0);
                         EXPECT_EQ(def.m_headers.m_mac.m_trailerData, "02 04 05 b4 00 00");
                     }});
    table.push_back({"IPv4 options are rows, the transport after them", Ipv4WithOptions(), Ipv4,
                     Udp, [](const FrameDefinition& def) {
                         const CHeaderIP& ip = def.m_headers.m_ip;
                         ASSERT_EQ(ip.m_options.size(), 1u);
                         EXPECT_EQ(ip.m_options[0].type, "router-alert");
                         EXPECT_EQ(ip.m_options[0].length, "auto");
                         EXPECT_EQ(ip.m_options[0].data, "00 00");
                         EXPECT_EQ(ip.m_autoHeaderLength, 1);
                         EXPECT_EQ(ip.m_autoChecksum, 1);
                         EXPECT_EQ(ip.m_autoLength, 1);
                         EXPECT_EQ(ip.m_autoProtocol, 1);
                         EXPECT_EQ(def.m_headers.m_payload.GetByteCount(), 5);
                     }});
    table.push_back({"IGMPv2 report with router alert, as Linux sends every report",
                     Built([](FrameDefinition& def) {
                         def.m_transportLayer = Igmp;
                         def.m_headers.m_ip.m_ttl = "1";
                         def.m_headers.m_ip.m_options = {{"router-alert", "auto", "00 00"}};
                         def.m_headers.m_igmp.m_igmpVersion = 1;
                         def.m_headers.m_igmp.m_v2Type = "0x16";
                         def.m_headers.m_igmp.m_groupAddr = 0xc6336407;
                     }),
                     Ipv4, Igmp, [](const FrameDefinition& def) {
                         const CHeaderIP& ip = def.m_headers.m_ip;
                         ASSERT_EQ(ip.m_options.size(), 1u);
                         EXPECT_EQ(ip.m_options[0].type, "router-alert");
                         EXPECT_EQ(ip.m_autoHeaderLength, 1);
                         EXPECT_EQ(ip.m_autoChecksum, 1);
                         EXPECT_EQ(def.m_headers.m_igmp.m_autoChecksum, 1);
                     }});
    table.push_back({"IPv4 options whose length overruns the header stay in the payload",
                     Ipv4WithOptionOverrun(), Ipv4, Raw, [](const FrameDefinition& def) {
                         const CHeaderIP& ip = def.m_headers.m_ip;
                         EXPECT_TRUE(ip.m_options.empty());
                         EXPECT_EQ(ip.m_headerLength, 6);
                         EXPECT_EQ(ip.m_autoChecksum, 0);
                         EXPECT_EQ(def.m_headers.m_payload.GetByteCount(), 4 + 8 + 5);
                     }});
    table.push_back({"a later IPv4 fragment stays raw", Ipv4LaterFragment(), Ipv4, Raw, Nothing()});
    table.push_back(
        {"IPv6 hop-by-hop header is a row, the transport after it", Built([](FrameDefinition& def) {
             def.m_networkLayer = Ipv6;
             def.m_transportLayer = Raw;
             def.m_headers.m_ip6.m_nextHeader = "0";
             def.m_headers.m_payload.m_data = "11 00 05 02 00 00 01 00 04 00 04 00 00 08 00 00";
         }),
         Ipv6, Udp, [](const FrameDefinition& def) {
             const CHeaderIP6& ip6 = def.m_headers.m_ip6;
             ASSERT_EQ(ip6.m_extensions.size(), 1u);
             EXPECT_EQ(ip6.m_extensions[0].type, "hop-by-hop");
             EXPECT_EQ(ip6.m_extensions[0].data, "05 02 00 00");
             EXPECT_EQ(ip6.m_nextHeader, "17");
             EXPECT_EQ(ip6.m_autoNextHeader, 1);
             EXPECT_EQ(ip6.m_autoLength, 1);
         }});
    table.push_back(
        {"IPv6 extension header longer than the packet stays raw", Built([](FrameDefinition& def) {
             def.m_networkLayer = Ipv6;
             def.m_transportLayer = Raw;
             def.m_headers.m_ip6.m_nextHeader = "60";
             def.m_headers.m_payload.m_data = "11 05 05 02 00 00 01 00 00 00 00 00 00 00 00 00";
         }),
         Ipv6, Raw, [](const FrameDefinition& def) {
             EXPECT_TRUE(def.m_headers.m_ip6.m_extensions.empty());
             EXPECT_EQ(def.m_headers.m_ip6.m_nextHeader, "60");
         }});
    table.push_back({"ICMPv6 with a checksum no sum gives", Built([](FrameDefinition& def) {
                         def.m_networkLayer = Ipv6;
                         def.m_transportLayer = Raw;
                         def.m_headers.m_ip6.m_nextHeader = "58";
                         def.m_headers.m_payload.m_data = "80 00 12 34 00 01 00 01";
                     }),
                     Ipv6, Icmp, [](const FrameDefinition& def) {
                         EXPECT_EQ(def.m_headers.m_icmp.m_checksum, "0x1234");
                         EXPECT_EQ(def.m_headers.m_icmp.m_autoChecksum, 0);
                         EXPECT_EQ(def.m_headers.m_ip6.m_autoNextHeader, 1);
                     }});
    const struct {
        const char* name;
        std::string type;
    } echoes[] = {{"ICMPv6 echo request", "128"}, {"ICMPv6 echo reply", "129"}};
    for (const auto& echo : echoes) {
        table.push_back({echo.name, Built([&echo](FrameDefinition& def) {
                             def.m_networkLayer = Ipv6;
                             def.m_transportLayer = Icmp;
                             def.m_headers.m_icmp.m_type = echo.type;
                             def.m_headers.m_payload.m_data = "12 34 00 01 61 62 63";
                         }),
                         Ipv6, Icmp, [type = echo.type](const FrameDefinition& def) {
                             EXPECT_EQ(def.m_headers.m_icmp.m_type, type);
                             EXPECT_EQ(def.m_headers.m_icmp.m_autoChecksum, 1);
                             EXPECT_EQ(def.m_headers.m_ip6.m_nextHeader, "58");
                             EXPECT_EQ(def.m_headers.m_ip6.m_autoNextHeader, 1);
                         }});
    }
    table.push_back({"ICMPv4 inside IPv6 keeps next header 1", Built([](FrameDefinition& def) {
                         def.m_networkLayer = Ipv6;
                         def.m_transportLayer = Icmp;
                         def.m_headers.m_ip6.m_autoNextHeader = 0;
                         def.m_headers.m_ip6.m_nextHeader = "1";
                     }),
                     Ipv6, Icmp, [](const FrameDefinition& def) {
                         EXPECT_EQ(def.m_headers.m_ip6.m_nextHeader, "1");
                         EXPECT_EQ(def.m_headers.m_ip6.m_autoNextHeader, 0);
                         EXPECT_EQ(def.m_headers.m_icmp.m_autoChecksum, 1);
                     }});
    // Neighbour discovery and MLD: structured where the fields write the
    // captured octets back, the payload otherwise.
    const auto icmpv6 = [](const char* type, const char* payload) {
        return Built([=](FrameDefinition& def) {
            def.m_networkLayer = Ipv6;
            def.m_transportLayer = Icmp;
            def.m_headers.m_icmp.m_type = type;
            def.m_headers.m_payload.m_data = payload;
        });
    };
    const char* const kTarget = " 20 01 0d b8 00 00 00 00 00 00 00 00 00 00 00 02";
    table.push_back({"ICMPv6 RA with a prefix and an MTU option", Built([](FrameDefinition& def) {
                         def.m_networkLayer = Ipv6;
                         def.m_transportLayer = Icmp;
                         CHeaderICMP& icmp = def.m_headers.m_icmp;
                         icmp.m_type = "134";
                         icmp.m_bodyFields = 1;
                         icmp.m_flagOtherConfig = 1;
                         icmp.m_options = {{.type = "3", .prefix = "2001:db8:7::"},
                                           {.type = "5", .mtu = "1280"}};
                         def.m_headers.m_payload.m_data = "";
                     }),
                     Ipv6, Icmp, [](const FrameDefinition& def) {
                         const CHeaderICMP& icmp = def.m_headers.m_icmp;
                         EXPECT_EQ(icmp.m_bodyFields, 1);
                         EXPECT_EQ(icmp.m_flagOtherConfig, 1);
                         ASSERT_EQ(icmp.m_options.size(), 2u);
                         EXPECT_EQ(icmp.m_options[0].prefix, "2001:db8:7::");
                         EXPECT_EQ(icmp.m_options[0].length, "auto");
                         EXPECT_EQ(icmp.m_options[1].mtu, "1280");
                         EXPECT_EQ(icmp.m_autoChecksum, 1);
                         EXPECT_EQ(def.m_headers.m_payload.GetByteCount(), 0);
                     }});
    table.push_back({"ICMPv6 MLDv2 report with sources",
                     icmpv6("143",
                            "00 00 00 01 03 00 00 02 ff 3e 00 30 20 01 0d b8 00 00 00 00"
                            " 00 00 00 01 20 01 0d b8 00 00 00 00 00 00 00 00 00 00 00 10"
                            " 20 01 0d b8 00 00 00 00 00 00 00 00 00 00 00 11"),
                     Ipv6, Icmp, [](const FrameDefinition& def) {
                         const CHeaderICMP& icmp = def.m_headers.m_icmp;
                         ASSERT_EQ(icmp.m_mldRecords.size(), 1u);
                         EXPECT_EQ(icmp.m_mldRecords[0].multicastAddress, "ff3e:30:2001:db8::1");
                         EXPECT_EQ(icmp.m_mldRecords[0].sources, "2001:db8::10, 2001:db8::11");
                         EXPECT_EQ(def.m_headers.m_payload.GetByteCount(), 0);
                     }});
    table.push_back(
        {"ICMPv6 NS whose option length is 0 keeps its body in the payload",
         icmpv6("135", (std::string("00 00 00 00") + kTarget + " 01 00 02 00 00 00 00 01").c_str()),
         Ipv6, Icmp, [](const FrameDefinition& def) {
             EXPECT_EQ(def.m_headers.m_icmp.m_bodyFields, 0);
             EXPECT_EQ(def.m_headers.m_payload.GetByteCount(), 28);
         }});
    table.push_back({"ICMPv6 NA with reserved bits set keeps its body in the payload",
                     icmpv6("136", (std::string("60 00 00 01") + kTarget).c_str()), Ipv6, Icmp,
                     [](const FrameDefinition& def) {
                         EXPECT_EQ(def.m_headers.m_icmp.m_bodyFields, 0);
                         EXPECT_EQ(def.m_headers.m_payload.GetByteCount(), 20);
                     }});
    table.push_back({"ICMPv6 prefix option with reserved bits set keeps them as data",
                     icmpv6("133",
                            "00 00 00 00 03 04 40 c0 00 00 00 01 00 00 00 01 00 00 00 07"
                            " 20 01 0d b8 00 00 00 00 00 00 00 00 00 00 00 00"),
                     Ipv6, Icmp, [](const FrameDefinition& def) {
                         const CHeaderICMP& icmp = def.m_headers.m_icmp;
                         EXPECT_EQ(icmp.m_bodyFields, 1);
                         ASSERT_EQ(icmp.m_options.size(), 1u);
                         EXPECT_EQ(icmp.m_options[0].type, "3");
                         EXPECT_EQ(icmp.m_options[0].data.substr(0, 5), "40 c0");
                     }});
    table.push_back({"ICMPv4 destination unreachable keeps its body in the payload",
                     Built([](FrameDefinition& def) {
                         def.m_transportLayer = Icmp;
                         def.m_headers.m_icmp.m_type = "3";
                     }),
                     Ipv4, Icmp, [](const FrameDefinition& def) {
                         EXPECT_EQ(def.m_headers.m_icmp.m_bodyFields, 0);
                         EXPECT_EQ(def.m_headers.m_payload.GetByteCount(), 5);
                     }});
    table.push_back({"protocol 58 under IPv4 is no ICMP", Built([](FrameDefinition& def) {
                         def.m_transportLayer = Raw;
                         def.m_headers.m_ip.m_protocol = "58";
                     }),
                     Ipv4, Raw, Nothing()});
    table.push_back({"TCP with CWR and ECE",
                     [] {
                         Bytes frame =
                             Built([](FrameDefinition& def) { def.m_transportLayer = Tcp; });
                         frame[14 + 20 + 13] |= 0xc0;  // after the sum: it is kept as typed
                         return frame;
                     }(),
                     Ipv4, Tcp,
                     [](const FrameDefinition& def) {
                         const CHeaderTCP& tcp = def.m_headers.m_tcp;
                         EXPECT_EQ(tcp.m_flagCwr + tcp.m_flagEce, 2);
                         EXPECT_EQ(tcp.m_flagAe, 0);
                         EXPECT_EQ(tcp.m_autoChecksum, 0);
                     }});
    table.push_back({"an unknown EtherType", HexBytes(std::string(kMacs) + "88 cc 02 07 04 00 01"),
                     Other, Udp, [](const FrameDefinition& def) {
                         EXPECT_EQ(def.m_headers.m_mac.m_type, "0x88CC");
                         EXPECT_EQ(def.m_headers.m_payload.GetByteCount(), 5);
                     }});
    table.push_back({"ARP padded to 60 bytes",
                     [] {
                         Bytes frame =
                             Built([](FrameDefinition& def) { def.m_networkLayer = Arp; });
                         frame.resize(60);
                         return frame;
                     }(),
                     Arp, Udp,
                     [](const FrameDefinition& def) {
                         EXPECT_EQ(def.m_headers.m_mac.m_autoType, 1);
                         EXPECT_EQ(def.m_headers.m_mac.m_trailer, PaddingTrailer);
                     }});
    table.push_back({"an IPv4 EtherType over too few bytes",
                     HexBytes(std::string(kMacs) + "08 00 45 00 00 14"), Other, Udp, Nothing()});
    table.push_back(
        {"an Ethernet header alone", HexBytes(std::string(kMacs) + "08 00"), Other, Udp,
         [](const FrameDefinition& def) { EXPECT_EQ(def.m_headers.m_payload.GetByteCount(), 0); }});
    table.push_back({"a tag type without room for the tag",
                     HexBytes(std::string(kMacs) + "81 00 00 64"), Other, Udp,
                     [](const FrameDefinition& def) {
                         EXPECT_EQ(def.m_headers.m_mac.m_tagged, 0);
                         EXPECT_EQ(def.m_headers.m_mac.m_type, "0x8100");
                     }});
    table.push_back({"IGMP padded to 60 bytes",
                     [] {
                         Bytes frame =
                             Built([](FrameDefinition& def) { def.m_transportLayer = Igmp; });
                         frame.resize(60);
                         return frame;
                     }(),
                     Ipv4, Igmp,
                     [](const FrameDefinition& def) {
                         EXPECT_EQ(def.m_headers.m_ip.m_autoLength, 1);
                         EXPECT_EQ(def.m_headers.m_igmp.m_autoChecksum, 1);
                         EXPECT_EQ(def.m_headers.m_mac.m_trailer, PaddingTrailer);
                     }});
    AddLinkLayerCases(table);
    // Segmentation offload hands the capture a total length of 0.
    table.push_back({"IPv4 with a total length of 0 still carries its TCP segment",
                     Built([](FrameDefinition& def) {
                         def.m_transportLayer = Tcp;
                         CHeaderIP& ip = def.m_headers.m_ip;
                         ip.m_autoLength = 0;
                         ip.m_totalLength = "0";
                     }),
                     Ipv4, Tcp, [](const FrameDefinition& def) {
                         const CHeaderIP& ip = def.m_headers.m_ip;
                         EXPECT_EQ(ip.m_autoLength, 0);
                         EXPECT_EQ(ip.m_totalLength, "0");
                         EXPECT_EQ(ip.m_autoChecksum, 1);
                         EXPECT_EQ(def.m_headers.m_tcp.m_autoChecksum, 1);
                     }});
    return table;
}

void WriteClassicPcap(const std::string& path, const std::vector<Bytes>& frames, int linkType) {
    pcap_t* dead = pcap_open_dead(linkType, 262144);
    pcap_dumper_t* dumper = pcap_dump_open(dead, path.c_str());
    ASSERT_NE(dumper, nullptr) << pcap_geterr(dead);
    for (size_t i = 0; i < frames.size(); ++i) {
        pcap_pkthdr header{};
        header.ts.tv_sec = static_cast<time_t>(1000 + i);
        header.caplen = header.len = static_cast<bpf_u_int32>(frames[i].size());
        pcap_dump(reinterpret_cast<u_char*>(dumper), &header, frames[i].data());
    }
    pcap_dump_close(dumper);
    pcap_close(dead);
}

namespace {

void Put32(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void Put16(Bytes& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

// A block: type, total length, body padded to 32 bits, total length again.
void PutBlock(Bytes& out, uint32_t type, const Bytes& body) {
    const size_t padded = (body.size() + 3) / 4 * 4;
    const uint32_t total = static_cast<uint32_t>(12 + padded);
    Put32(out, type);
    Put32(out, total);
    out.insert(out.end(), body.begin(), body.end());
    out.resize(out.size() + padded - body.size(), 0);
    Put32(out, total);
}

}  // namespace

void WritePcapng(const std::string& path, const std::vector<Bytes>& frames, int linkType) {
    std::vector<PcapngPacket> packets;
    for (const Bytes& frame : frames)
        packets.push_back({0, frame});
    WritePcapngInterfaces(path, {linkType}, packets);
}

void WritePcapngInterfaces(const std::string& path, const std::vector<int>& linkTypes,
                           const std::vector<PcapngPacket>& packets) {
    Bytes file;
    Bytes section;
    Put32(section, 0x1A2B3C4D);  // byte-order magic
    Put16(section, 1);           // version 1.0
    Put16(section, 0);
    Put32(section, 0xFFFFFFFF);  // section length unknown
    Put32(section, 0xFFFFFFFF);
    PutBlock(file, 0x0A0D0D0A, section);

    for (size_t i = 0; i < linkTypes.size(); ++i) {
        Bytes interface;
        Put16(interface, static_cast<uint32_t>(linkTypes[i]));
        Put16(interface, 0);
        Put32(interface, static_cast<uint32_t>(262144 >> i));  // snapshot length
        PutBlock(file, 1, interface);
    }

    for (const PcapngPacket& packet : packets) {
        Bytes block;
        Put32(block, packet.interface);
        Put32(block, 0);  // timestamp high
        Put32(block, 0);  // timestamp low
        Put32(block, static_cast<uint32_t>(packet.bytes.size()));
        Put32(block, static_cast<uint32_t>(packet.bytes.size()));
        block.insert(block.end(), packet.bytes.begin(), packet.bytes.end());
        PutBlock(file, 6, block);
    }
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr) << path;
    ASSERT_EQ(std::fwrite(file.data(), 1, file.size(), out), file.size());
    std::fclose(out);
}
