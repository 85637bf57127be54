#include "DeviceList.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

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

bool DeviceList::Load() {
    Free();
    char error[PCAP_ERRBUF_SIZE] = "";
    if (pcap_findalldevs(&m_head, error) != 0) {
        m_head = nullptr;
        m_error = error;
        return false;
    }
    m_error.clear();
    for (const pcap_if* device = m_head; device != nullptr; device = device->next) {
        m_entries.push_back(device);
    }
    return true;
}

std::string DeviceDisplayText(const pcap_if& device) {
    return device.description != nullptr ? device.description : kNoDescriptionText;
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

std::string ChooseDefaultDevice(const pcap_if* list) {
    if (list == nullptr)
        return {};
    for (const pcap_addr* entry = list->addresses; entry != nullptr; entry = entry->next) {
        if (entry->addr != nullptr && entry->addr->sa_family == AF_INET)
            return list->name;
    }
    return {};
}

InterfaceDiscovery DiscoverInterfaces(MessageSink& sink) {
    InterfaceDiscovery discovery;
    if (!discovery.m_deviceList.Load())
        sink.ShowMessage(kNoDeviceListMessage);
    discovery.m_deviceName = ChooseDefaultDevice(discovery.m_deviceList.GetFirst());
    if (discovery.m_deviceName.empty())
        sink.ShowMessage(kNoUsableDeviceMessage);
    return discovery;
}
