#include "AdapterTable.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netinet/in.h>
#include <pcap/pcap.h>

#include <cstring>
#include <deque>

#include "CHeaders.h"
#include "NetworkNamespace.h"
#include "SystemAddressFill.h"

namespace {

// Builds getifaddrs-shaped lists.
class FakeAdapters {
public:
    const ifaddrs* Add(int index, HardwareAddress address, unsigned flags = 0,
                       int family = AF_PACKET, unsigned short hardwareType = ARPHRD_ETHER) {
        sockaddr_ll& link = m_links.emplace_back();
        link.sll_family = static_cast<unsigned short>(family);
        link.sll_ifindex = index;
        link.sll_hatype = hardwareType;
        link.sll_halen = 6;
        std::memcpy(link.sll_addr, address.data(), 6);
        ifaddrs& entry = m_entries.emplace_back();
        entry.ifa_name = const_cast<char*>("x");
        entry.ifa_flags = flags;
        entry.ifa_addr = reinterpret_cast<sockaddr*>(&link);
        if (m_entries.size() > 1)
            m_entries[m_entries.size() - 2].ifa_next = &entry;
        return &m_entries.front();
    }

private:
    std::deque<ifaddrs> m_entries;
    std::deque<sockaddr_ll> m_links;
};

constexpr HardwareAddress kA{0x00, 0x0c, 0x29, 0xaa, 0xbb, 0x01};
constexpr HardwareAddress kB{0x00, 0x0c, 0x29, 0xaa, 0xbb, 0x02};
constexpr HardwareAddress kZero{};

TEST(AdapterTableTest, TheLowestInterfaceIndexAmongEthernetAdaptersWins) {
    FakeAdapters adapters;
    adapters.Add(1, kB, IFF_LOOPBACK);
    adapters.Add(7, kB);
    adapters.Add(2, kZero);
    adapters.Add(3, kB, 0, AF_INET);
    adapters.Add(4, kB, 0, AF_PACKET, ARPHRD_IEEE80211_RADIOTAP);
    const ifaddrs* list = adapters.Add(5, kA);
    EXPECT_EQ(FirstAdapterAddress(list), kA);
}

TEST(AdapterTableTest, NoEthernetAdapterGivesNothing) {
    FakeAdapters adapters;
    adapters.Add(1, kZero, IFF_LOOPBACK);
    const ifaddrs* list = adapters.Add(2, kZero);
    EXPECT_FALSE(FirstAdapterAddress(list));
    EXPECT_FALSE(FirstAdapterAddress(nullptr));
}

// The pair has 02:51:56:ab:10:00 (qv0) and 02:51:56:ab:10:01 (qv1); lo is skipped.
TEST(AdapterTableTest, FillFromSystemTakesTheFirstAdapterInUpperCase) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const bool sendDeviceFirst = if_nametoindex(kSendDevice) < if_nametoindex(kCaptureDevice);
    CHeaders headers;
    FillFromSystem(headers, nullptr);
    const OctetTexts<6> expected{"02", "51", "56", "AB", "10", sendDeviceFirst ? "00" : "01"};
    EXPECT_EQ(headers.m_mac.m_srcAddr, expected);
    EXPECT_EQ(headers.m_arp.m_senderMac, expected);
    EXPECT_EQ(headers.m_mac.m_dstAddr[0], "ff");  // the rest keeps its defaults
    EXPECT_EQ(headers.m_ip.m_srcAddr, 0u);        // no interface list given

    CHeaders listed;
    FillFromSystem(listed);
    // Whatever libpcap lists first decides; lo comes after the veth pair.
    EXPECT_TRUE(listed.m_ip.m_srcAddr == 0 || listed.m_ip.m_srcAddr == 0xC6336402);
}

// The IPv4 source comes from the first listed interface only, its first IPv4
// entry, whatever comes before it.
TEST(AdapterTableTest, FirstInterfaceIpv4AddressBecomesTheIpv4Source) {
    std::deque<sockaddr_in6> addresses;  // room for either family
    std::deque<pcap_addr> entries;
    const auto entry = [&](int family, const char* text) {
        pcap_addr& e = entries.emplace_back();
        if (family != 0) {
            sockaddr_in6& address = addresses.emplace_back();
            address.sin6_family = static_cast<sa_family_t>(family);
            if (family == AF_INET)
                inet_pton(AF_INET, text, &reinterpret_cast<sockaddr_in&>(address).sin_addr);
            e.addr = reinterpret_cast<sockaddr*>(&address);
        }
        if (entries.size() > 1)
            entries[entries.size() - 2].next = &e;
        return &e;
    };
    pcap_if second{};
    second.addresses = entry(AF_INET, "203.0.113.9");
    pcap_if first{};
    first.next = &second;
    first.addresses = entry(0, nullptr);
    entry(AF_INET6, nullptr);
    entry(AF_INET, "192.0.2.7");
    entry(AF_INET, "198.51.100.1");

    EXPECT_EQ(FirstInterfaceIpv4Address(&first), 0xC0000207u);
    CHeaders headers;
    FillFromSystem(headers, &first);
    EXPECT_EQ(headers.m_ip.m_srcAddr, 0xC0000207u);

    // Without an IPv4 address on the first interface the source stays as it was.
    pcap_if withoutIpv4{};
    withoutIpv4.next = &second;
    EXPECT_FALSE(FirstInterfaceIpv4Address(&withoutIpv4));
    EXPECT_FALSE(FirstInterfaceIpv4Address(nullptr));
    headers.m_ip.m_srcAddr = 0xC6336401;
    FillFromSystem(headers, &withoutIpv4);
    EXPECT_EQ(headers.m_ip.m_srcAddr, 0xC6336401u);
}

}  // namespace
