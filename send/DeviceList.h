#pragma once

#include <pcap/pcap.h>

#include <cstddef>
#include <string>
#include <vector>

class MessageSink;

// The interface list as libpcap returns it, in its order, read once.
class DeviceList {
public:
    DeviceList() = default;
    ~DeviceList();
    DeviceList(DeviceList&& other) noexcept;
    DeviceList& operator=(DeviceList&& other) noexcept;
    DeviceList(const DeviceList&) = delete;
    DeviceList& operator=(const DeviceList&) = delete;

    // pcap_findalldevs; false on failure, with libpcap's reason in GetError.
    bool Load();
    const std::string& GetError() const { return m_error; }

    // The first entry (the head of the list), or null for an empty list.
    const pcap_if* GetFirst() const { return m_head; }
    size_t GetCount() const { return m_entries.size(); }
    const pcap_if& GetAt(size_t position) const { return *m_entries[position]; }

private:
    void Free();

    pcap_if_t* m_head = nullptr;
    std::vector<const pcap_if*> m_entries;
    std::string m_error;
};

// What the interface list box shows for an interface.
inline constexpr char kNoDescriptionText[] = " (No description available)\n";
std::string DeviceDisplayText(const pcap_if& device);
// Its IPv4 addresses in dotted form, in list order.
std::vector<std::string> DeviceIpv4Addresses(const pcap_if& device);
// The default choice: the first interface's name when that one has an IPv4
// address; otherwise empty. Later interfaces are not considered.
std::string ChooseDefaultDevice(const pcap_if* list);

// The list the window offers and the interface chosen at start.
struct InterfaceDiscovery {
    DeviceList m_deviceList;
    std::string m_deviceName;
};
// Lists the interfaces and chooses the default, telling sink when the list
// cannot be had and when no interface can be chosen.
InterfaceDiscovery DiscoverInterfaces(MessageSink& sink);
