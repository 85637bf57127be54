// Counts allocations (AllocationCounter): an executable of its own.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "FrameDefinition.h"
#include "TestSupport.h"

namespace {

struct SteppedCase {
    const char* name;
    int network;
    int transport;
    const char* payloadLength;
};

TEST(BuildFrame, AllocatesNothingAfterTheFirstFrame) {
    const SteppedCase cases[] = {
        {"IPv4/UDP", Ipv4, Udp, "64"},   {"IPv6/TCP", Ipv6, Tcp, "1400"},
        {"IPv4/ICMP", Ipv4, Icmp, "33"}, {"IPv6/IGMP", Ipv6, Igmp, "0"},
        {"ARP", Arp, Udp, "0"},          {"Other", Other, Udp, "7"},
    };
    for (const SteppedCase& c : cases) {
        FrameDefinition def;
        RecordingSink sink;
        def.m_networkLayer = c.network;
        def.m_transportLayer = c.transport;
        def.m_headers.m_mac.m_tagged = 1;
        def.m_headers.m_ip.m_srcIncrement = 1;
        def.m_headers.m_udp.m_srcIncrement = 1;
        def.m_headers.m_tcp.m_dstIncrement = 1;
        def.m_headers.m_tcp.m_options = {
            {.m_kind = "mss", .m_length = "auto", .m_value = "1460"},
            {.m_kind = "timestamps", .m_length = "auto", .m_value = "1 2"},
            {.m_kind = "30", .m_length = "auto", .m_value = "abcd"}};
        def.m_headers.m_payload.m_length = c.payloadLength;
        def.m_headers.m_payload.ConvertToBytes();

        std::vector<uint8_t> buffer(static_cast<size_t>(def.GetFrameLength()));
        def.BuildFrame(0, sink);
        def.BuildFrame(0, buffer, sink);
        const long before = AllocationsSoFar();
        for (int frameIndex = 1; frameIndex < 1000; ++frameIndex) {
            def.BuildFrame(frameIndex, sink);
            def.BuildFrame(frameIndex, buffer, sink);
        }
        EXPECT_EQ(AllocationsSoFar() - before, 0) << c.name;
    }
}

TEST(BuildFrame, CounterSeesAllocations) {
    const long before = AllocationsSoFar();
    FrameDefinition def;
    def.BuildFrame(0, QuietSink());
    EXPECT_GT(AllocationsSoFar(), before);
}

}  // namespace
