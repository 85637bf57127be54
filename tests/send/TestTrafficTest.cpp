#include "TestTraffic.h"

#include <gtest/gtest.h>

#include "SendTestSupport.h"

namespace {

// The check that every captured frame passes must itself catch live addresses.
TEST(TestTrafficTest, FindsLiveAddressesInEveryLayout) {
    struct Case {
        const char* what;
        void (*change)(FrameDefinition&);
        std::vector<std::string> live;
    };
    const Case cases[] = {
        {"the test frame", [](FrameDefinition&) {}, {}},
        {"benchmarking and unspecified",
         [](FrameDefinition& d) {
             d.m_headers.m_ip.m_srcAddr = 0xC613FFFF;  // 198.19.255.255
             d.m_headers.m_ip.m_dstAddr = 0;
         },
         {}},
        {"just past the benchmarking range",
         [](FrameDefinition& d) { d.m_headers.m_ip.m_srcAddr = 0xC6140000; },
         {"source 198.20.0.0"}},
        {"a step out of the range",
         [](FrameDefinition& d) { d.m_headers.m_ip.m_dstAddr = 0xC00001FF; },
         {"destination 192.0.1.255"}},
        {"tagged 802.3",
         [](FrameDefinition& d) {
             d.m_headers.m_mac.m_format = Ieee8023;
             d.m_headers.m_mac.m_llcSnap = {"aa", "aa", "03", "00", "00", "00", "08", "00"};
             d.m_headers.m_mac.m_tagged = 1;
             d.m_headers.m_ip.m_dstAddr = 0xCB007201;
         },
         {"destination 203.0.114.1"}},
        {"IPv6",
         [](FrameDefinition& d) {
             d.m_networkLayer = Ipv6;
             d.m_headers.m_ip6.m_srcAddr = "2001:db8::1";
             d.m_headers.m_ip6.m_dstAddr = "2001::2";
         },
         {"destination 2001::2"}},
        {"ARP",
         [](FrameDefinition& d) {
             d.m_networkLayer = Arp;
             d.m_headers.m_arp.m_senderIp = 0xCB007101;
             d.m_headers.m_arp.m_targetIp = 0xC6336501;
         },
         {"target 198.51.101.1"}},
    };
    for (const Case& c : cases) {
        FrameDefinition def = MakeTestDefinition(1, 0);
        c.change(def);
        EXPECT_EQ(LiveAddressesIn(BuiltFrame(def, 0)), c.live) << c.what;
    }
}

}  // namespace
