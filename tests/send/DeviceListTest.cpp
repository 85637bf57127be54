#include "DeviceList.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <net/if_arp.h>
#include <netinet/in.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "NetworkNamespace.h"
#include "SendTestSupport.h"

namespace {

// Builds interface lists shaped like pcap_findalldevs's.
class FakeDevices {
public:
    // families: one address entry each; 0 stands for an entry without address.
    pcap_if* Add(const char* name, const char* description, std::vector<int> families,
                 const char* ipv4 = "192.0.2.1") {
        pcap_if& device = m_devices.emplace_back();
        device.name = const_cast<char*>(name);
        device.description = const_cast<char*>(description);
        pcap_addr** tail = &device.addresses;
        for (const int family : families) {
            pcap_addr& entry = m_entries.emplace_back();
            if (family != 0) {
                sockaddr_in6& address = m_addresses.emplace_back();
                address.sin6_family = static_cast<sa_family_t>(family);
                if (family == AF_INET) {
                    inet_pton(AF_INET, ipv4, &reinterpret_cast<sockaddr_in&>(address).sin_addr);
                }
                entry.addr = reinterpret_cast<sockaddr*>(&address);
            }
            *tail = &entry;
            tail = &entry.next;
        }
        if (m_devices.size() > 1)
            m_devices[m_devices.size() - 2].next = &device;
        return &m_devices.front();
    }
    // The interface added, rather than the list's head.
    const pcap_if& AddOne(const char* name, std::vector<int> families) {
        Add(name, nullptr, std::move(families));
        return m_devices.back();
    }

private:
    std::deque<pcap_if> m_devices;
    std::deque<pcap_addr> m_entries;
    std::deque<sockaddr_in6> m_addresses;
};

TEST(DeviceListTest, OnlyTheFirstInterfaceDecidesTheDefault) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> families;  // per interface
        const char* expected;
    };
    const Case cases[] = {
        {"only the second has IPv4", {{AF_INET6}, {AF_INET}, {}}, ""},
        {"first has IPv4 after other entries", {{0, AF_INET6, AF_INET}, {AF_INET}}, "eth0"},
        {"first has no address at all", {{}, {AF_INET}}, ""},
    };
    const char* names[] = {"eth0", "eth1", "eth2"};
    for (const Case& c : cases) {
        FakeDevices devices;
        pcap_if* list = nullptr;
        for (size_t i = 0; i < c.families.size(); ++i)
            list = devices.Add(names[i], nullptr, c.families[i]);
        EXPECT_EQ(ChooseDefaultDevice(list), c.expected) << c.what;
    }
    EXPECT_EQ(ChooseDefaultDevice(nullptr), "");
}

// The start warns only when no interface offered can send: a first one without
// IPv4 before others with it chooses nothing, but is no reason to warn.
TEST(DeviceListTest, ANoUsableInterfaceWarningNeedsAllWithoutIpv4) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> families;  // per interface
        bool usable;
    };
    const Case cases[] = {
        {"only the second has IPv4", {{AF_INET6}, {AF_INET}, {}}, true},
        {"only the last has IPv4", {{}, {AF_INET6}, {0, AF_INET}}, true},
        {"the first has IPv4", {{AF_INET}, {}}, true},
        {"IPv6 and entries without address only", {{AF_INET6}, {0}, {}}, false},
        {"no interface", {}, false},
    };
    const char* names[] = {"eth0", "eth1", "eth2"};
    for (const Case& c : cases) {
        FakeDevices devices;
        std::vector<const pcap_if*> offered;
        for (size_t i = 0; i < c.families.size(); ++i)
            offered.push_back(&devices.AddOne(names[i], c.families[i]));
        EXPECT_EQ(OffersUsableDevice(offered), c.usable) << c.what;
    }
}

// One line each, the system name first: Linux interfaces rarely have a
// description, so the name is what tells them apart.
TEST(DeviceListTest, DisplayTextStartsWithTheNameOnOneLine) {
    struct Case {
        const char* name;
        const char* description;
        std::vector<int> families;
        const char* expected;
    };
    const Case cases[] = {
        {"eth0", nullptr, {AF_INET6, AF_INET}, "eth0 (192.0.2.7)"},
        {"eth1", "Intel NIC", {AF_INET}, "eth1 - Intel NIC (192.0.2.7)"},
        {"eth2", "", {}, "eth2"},
        {"eth3", "two\r\nlines\tand\x7f", {}, "eth3 - two lines and "},
        {"bad\x01name", nullptr, {0}, "bad name"},
    };
    for (const Case& c : cases) {
        FakeDevices devices;
        const pcap_if* device = devices.Add(c.name, c.description, c.families, "192.0.2.7");
        EXPECT_EQ(DeviceDisplayText(*device), c.expected) << c.name;
    }
    FakeDevices two;
    pcap_if* device = two.Add("br0", nullptr, {AF_INET, AF_INET}, "198.51.100.1");
    EXPECT_EQ(DeviceDisplayText(*device), "br0 (198.51.100.1, 198.51.100.1)");
}

// Only what carries Ethernet frames is offered, in libpcap's order; pseudo
// devices have no link at all.
TEST(DeviceListTest, OnlyEthernetInterfacesAreOffered) {
    FakeDevices devices;
    pcap_if* list = devices.Add("wlan0", nullptr, {});
    for (const char* name : {"any", "tun0", "lo", "nflog", "dbus-system", "eth0", "usbmon1"})
        devices.Add(name, nullptr, {});
    const LinkTypes links = {{"eth0", ARPHRD_ETHER},  {"wlan0", ARPHRD_ETHER},
                             {"lo", ARPHRD_LOOPBACK}, {"tun0", ARPHRD_NONE},
                             {"ppp0", ARPHRD_PPP},    {"wg0", ARPHRD_NONE}};
    std::vector<std::string> offered;
    for (const pcap_if* device : EthernetDevices(list, links))
        offered.emplace_back(device->name);
    EXPECT_EQ(offered, (std::vector<std::string>{"wlan0", "lo", "eth0"}));
    EXPECT_TRUE(EthernetDevices(nullptr, links).empty());
}

TEST(DeviceListTest, Ipv4AddressesInListOrder) {
    FakeDevices devices;
    pcap_if* list = devices.Add("eth0", nullptr, {AF_INET6, 0, AF_INET}, "192.0.2.7");
    EXPECT_EQ(DeviceIpv4Addresses(*list), std::vector<std::string>{"192.0.2.7"});
    FakeDevices none;
    EXPECT_TRUE(DeviceIpv4Addresses(*none.Add("eth0", nullptr, {AF_INET6})).empty());
}

// The namespace holds lo, qv0 and qv1; only qv1 has an IPv4 address.
TEST(DeviceListTest, DiscoveryListsTheSystemInterfacesAndWarnsOnlyWhenNoneHasIpv4) {
    QV_REQUIRE_PRIVATE_NETWORK();
    RecordingSink sink;
    const InterfaceDiscovery discovery = DiscoverInterfaces(sink);
    const DeviceList& list = discovery.m_deviceList;
    ASSERT_GT(list.GetCount(), 0u);
    EXPECT_EQ(list.GetFirst(), &list.GetAt(0));
    std::vector<std::string> names;
    for (size_t i = 0; i < list.GetCount(); ++i)
        names.emplace_back(list.GetAt(i).name);
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"lo", kSendDevice, kCaptureDevice}));

    const bool firstHasIpv4 = !DeviceIpv4Addresses(list.GetAt(0)).empty();
    EXPECT_EQ(discovery.m_deviceName, firstHasIpv4 ? list.GetAt(0).name : "");
    // qv1 has an address, so there is no warning even when nothing is chosen.
    EXPECT_EQ(sink.messages, std::vector<std::string>{});
    for (size_t i = 0; i < list.GetCount(); ++i) {
        if (names[i] == kCaptureDevice) {
            EXPECT_EQ(DeviceIpv4Addresses(list.GetAt(i)),
                      std::vector<std::string>{kCaptureAddress});
        }
    }
}

// libpcap also lists pseudo devices ("any" always on Linux); they are kept
// only on request, and the offered ones keep libpcap's order.
TEST(DeviceListTest, AllKeepsThePseudoDevicesAndTheOrder) {
    QV_REQUIRE_PRIVATE_NETWORK();
    DeviceList all;
    ASSERT_TRUE(all.Load(DeviceFilter::All));
    DeviceList ethernet;
    ASSERT_TRUE(ethernet.Load());
    std::vector<std::string> allNames;
    for (size_t i = 0; i < all.GetCount(); ++i)
        allNames.emplace_back(all.GetAt(i).name);
    EXPECT_NE(std::find(allNames.begin(), allNames.end(), "any"), allNames.end());
    std::vector<std::string> offered;
    for (const std::string& name : allNames) {
        if (name == "lo" || name == kSendDevice || name == kCaptureDevice)
            offered.push_back(name);
    }
    std::vector<std::string> ethernetNames;
    for (size_t i = 0; i < ethernet.GetCount(); ++i)
        ethernetNames.emplace_back(ethernet.GetAt(i).name);
    EXPECT_EQ(ethernetNames, offered);
}

}  // namespace
