#pragma once

#include <pcap/pcap.h>

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <vector>

class MessageSink;

// Which of libpcap's interfaces a list offers.
enum class DeviceFilter {
    Ethernet,  // those that carry Ethernet frames: what a frame can be sent on
    All,       // every one, pseudo devices (any, nflog, dbus-…, usbmon…) included
};

// The interface list as libpcap returns it, in its order, read once.
class DeviceList {
public:
    DeviceList() = default;
    ~DeviceList();
    DeviceList(DeviceList&& other) noexcept;
    DeviceList& operator=(DeviceList&& other) noexcept;
    DeviceList(const DeviceList&) = delete;
    DeviceList& operator=(const DeviceList&) = delete;

    // pcap_findalldevs, keeping the entries filter lets through; false on
    // failure, with libpcap's reason in GetError.
    bool Load(DeviceFilter filter = DeviceFilter::Ethernet);
    const std::string& GetError() const { return m_error; }

    // The first entry offered, or null for an empty list.
    const pcap_if* GetFirst() const { return m_entries.empty() ? nullptr : m_entries.front(); }
    size_t GetCount() const { return m_entries.size(); }
    std::span<const pcap_if* const> GetAll() const { return m_entries; }
    const pcap_if& GetAt(size_t position) const { return *m_entries[position]; }

private:
    void Free();

    pcap_if_t* m_head = nullptr;
    std::vector<const pcap_if*> m_entries;
    std::string m_error;
};

// The link-layer type (ARPHRD_…) of each network interface, by name. Taken
// from the kernel's own list (getifaddrs) rather than /sys/class/net, which
// shows the network namespace sysfs was mounted in, not the process's.
using LinkTypes = std::map<std::string, int>;
LinkTypes ListLinkTypes();
// Ethernet itself, and loopback, which Linux carries with an Ethernet header.
bool CarriesEthernet(int linkType);
// The entries of list whose interface carries Ethernet frames, in list
// order. Pseudo devices have no link type and are left out.
std::vector<const pcap_if*> EthernetDevices(const pcap_if* list, const LinkTypes& linkTypes);

// What the interface list box shows for an interface, on one line: its system
// name, then its description when it has one, then its IPv4 addresses, as in
// "eth0 - Intel NIC (192.0.2.7)". Control characters show as blanks.
std::string DeviceDisplayText(const pcap_if& device);
// Its IPv4 addresses in dotted form, in list order.
std::vector<std::string> DeviceIpv4Addresses(const pcap_if& device);
// The default choice: the first interface's name when that one has an IPv4
// address; otherwise empty. Later interfaces are not considered.
std::string ChooseDefaultDevice(const pcap_if* first);
// Whether any of devices has an IPv4 address: without one nothing can be
// sent, whichever interface is chosen.
bool OffersUsableDevice(std::span<const pcap_if* const> devices);

// The list the window offers (the interfaces that carry Ethernet frames) and
// the interface chosen at start.
struct InterfaceDiscovery {
    DeviceList m_deviceList;
    std::string m_deviceName;
};
// Lists the interfaces and chooses the default, telling sink when the list
// cannot be had and when no interface offered has an IPv4 address.
InterfaceDiscovery DiscoverInterfaces(MessageSink& sink);
