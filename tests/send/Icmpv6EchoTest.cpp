#include <gtest/gtest.h>

#include "NetworkNamespace.h"
#include "SendTestSupport.h"
#include "SendWorker.h"

namespace {

constexpr size_t kIpv6At = 14;
constexpr size_t kIcmpAt = kIpv6At + 40;

Bytes Part(const Bytes& frame, size_t at, size_t count) {
    return {frame.begin() + static_cast<long>(at), frame.begin() + static_cast<long>(at + count)};
}

// The kernel of the pair's far end answers an echo request made from the
// default definition by choosing IPv6, ICMP and type 128: proof that the
// next header and the checksum are ICMPv6's.
TEST(Icmpv6EchoTest, TheKernelAnswersAnEchoRequestBuiltFromTheDefaults) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const CaptureIpv6 ipv6("2001:db8::1", "02:51:56:00:00:01");
    ASSERT_TRUE(ipv6.IsOn()) << ipv6.GetError();
    // Echo replies come back to the sending end from the far end; the kernel's
    // own listener reports and solicitations there are no concern of this test.
    FrameCapture replies(kSendDevice, 65535,
                         "ether src 02:51:56:ab:10:01 and icmp6 and ip6[40] == 129");
    ASSERT_TRUE(replies.IsOpen()) << replies.GetError();

    FrameDefinition def;
    def.m_networkLayer = Ipv6;
    def.m_transportLayer = Icmp;
    CHeaders& h = def.m_headers;
    h.m_icmp.m_type = "128";
    h.m_mac.m_srcAddr = {"02", "51", "56", "00", "00", "01"};
    h.m_mac.m_dstAddr = {"02", "51", "56", "ab", "10", "01"};
    h.m_ip6.m_srcAddr = "2001:db8::1";
    h.m_ip6.m_dstAddr = kCaptureAddress6;
    const Bytes request = BuiltFrame(def, 0);

    SendWorker worker;
    RecordingSink sink;
    ASSERT_TRUE(worker.Start(def, kSendDevice, sink));
    ASSERT_TRUE(worker.Wait());
    ASSERT_TRUE(replies.WaitFor(1)) << "no echo reply";
    const std::vector<Bytes>& frames = replies.Collect(1);
    ASSERT_EQ(frames.size(), 1u);
    const Bytes& reply = frames[0];
    ASSERT_EQ(reply.size(), request.size());
    EXPECT_EQ(Part(reply, 12, 2), (Bytes{0x86, 0xDD}));
    EXPECT_EQ(reply[kIpv6At + 6], 58);
    EXPECT_EQ(Part(reply, kIpv6At + 8, 16), Part(request, kIpv6At + 24, 16));
    EXPECT_EQ(Part(reply, kIpv6At + 24, 16), Part(request, kIpv6At + 8, 16));
    EXPECT_EQ(reply[kIcmpAt + 1], 0);
    EXPECT_EQ(Part(reply, kIcmpAt + 4, reply.size() - kIcmpAt - 4),
              Part(request, kIcmpAt + 4, request.size() - kIcmpAt - 4));
}

}  // namespace
