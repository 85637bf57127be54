#include "DeviceList.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if_arp.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <utility>

#include "MessageSink.h"
#include "SendMessages.h"

DeviceList::~DeviceList() {
    Free();
}

DeviceList::DeviceList(DeviceList&& other) noexcept
    : m_head(std::exchange(other.m_head, nullptr)),
      m_entries(std::move(other.m_entries)),
      m_error(std::move(other.m_error)) {}

DeviceList& DeviceList::operator=(DeviceList&& other) noexcept {
    if (this != &other) {
        Free();
        m_head = std::exchange(other.m_head, nullptr);
        m_entries = std::move(other.m_entries);
        m_error = std::move(other.m_error);
    }
    return *this;
}

void DeviceList::Free() {
    if (m_head != nullptr)
        pcap_freealldevs(m_head);
    m_head = nullptr;
    m_entries.clear();
}

bool DeviceList::Load(DeviceFilter filter) {
    Free();
    char error[PCAP_ERRBUF_SIZE] = "";
    if (pcap_findalldevs(&m_head, error) != 0) {
        m_head = nullptr;
        m_error = error;
        return false;
    }
    m_error.clear();
    if (filter == DeviceFilter::Ethernet) {
        m_entries = EthernetDevices(m_head, ListLinkTypes());
    } else {
        for (const pcap_if* device = m_head; device != nullptr; device = device->next)
            m_entries.push_back(device);
    }
    return true;
}

LinkTypes ListLinkTypes() {
    LinkTypes types;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return types;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_PACKET) {
            const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
            types.emplace(entry->ifa_name, link->sll_hatype);
        }
    }
    freeifaddrs(list);
    return types;
}

bool CarriesEthernet(int linkType) {
    return linkType == ARPHRD_ETHER || linkType == ARPHRD_LOOPBACK;
}

std::vector<const pcap_if*> EthernetDevices(const pcap_if* list, const LinkTypes& linkTypes) {
    std::vector<const pcap_if*> devices;
    for (const pcap_if* device = list; device != nullptr; device = device->next) {
        const auto type = linkTypes.find(device->name);
        if (type != linkTypes.end() && CarriesEthernet(type->second))
            devices.push_back(device);
    }
    return devices;
}

namespace {

// Appends text with each run of control characters as one blank.
void AppendPrintable(std::string& line, const char* text) {
    bool inControl = false;
    for (const char* c = text; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte < 0x20 || byte == 0x7f) {
            if (!inControl)
                line += ' ';
            inControl = true;
        } else {
            line += *c;
            inControl = false;
        }
    }
}

}  // namespace

std::string DeviceDisplayText(const pcap_if& device) {
    std::string line;
    AppendPrintable(line, device.name);
    if (device.description != nullptr && device.description[0] != '\0') {
        line += " - ";
        AppendPrintable(line, device.description);
    }
    const std::vector<std::string> addresses = DeviceIpv4Addresses(device);
    for (size_t i = 0; i < addresses.size(); ++i)
        line += (i == 0 ? " (" : ", ") + addresses[i];
    if (!addresses.empty())
        line += ')';
    return line;
}

std::vector<std::string> DeviceIpv4Addresses(const pcap_if& device) {
    std::vector<std::string> addresses;
    for (const pcap_addr* entry = device.addresses; entry != nullptr; entry = entry->next) {
        if (entry->addr == nullptr || entry->addr->sa_family != AF_INET)
            continue;
        char text[INET_ADDRSTRLEN];
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(entry->addr);
        if (inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text) != nullptr) {
            addresses.emplace_back(text);
        }
    }
    return addresses;
}

namespace {
bool HasIpv4Address(const pcap_if* device) {
    for (const pcap_addr* entry = device->addresses; entry != nullptr; entry = entry->next) {
        if (entry->addr != nullptr && entry->addr->sa_family == AF_INET)
            return true;
    }
    return false;
}
}  // namespace

std::string ChooseDefaultDevice(const pcap_if* first) {
    return first != nullptr && HasIpv4Address(first) ? first->name : std::string();
}

bool OffersUsableDevice(std::span<const pcap_if* const> devices) {
    return std::any_of(devices.begin(), devices.end(), HasIpv4Address);
}

InterfaceDiscovery DiscoverInterfaces(MessageSink& sink) {
    InterfaceDiscovery discovery;
    if (!discovery.m_deviceList.Load())
        sink.ShowMessage(NoDeviceListMessage());
    discovery.m_deviceName = ChooseDefaultDevice(discovery.m_deviceList.GetFirst());
    if (!OffersUsableDevice(discovery.m_deviceList.GetAll()))
        sink.ShowMessage(NoUsableDeviceMessage());
    return discovery;
}
