#include "SystemAddressFill.h"

#include <netinet/in.h>

#include "AdapterTable.h"
#include "CHeaders.h"
#include "DeviceList.h"

void FillFromSystem(CHeaders& headers, const pcap_if* interfaces) {
    if (const std::optional<HardwareAddress> address = FirstAdapterAddress()) {
        headers.m_mac.FillFromAdapter(address->data());
        headers.m_arp.FillFromAdapter(address->data());
    }
    if (const std::optional<uint32_t> address = FirstInterfaceIpv4Address(interfaces))
        headers.m_ip.FillFromInterfaces(*address);
}

void FillFromSystem(CHeaders& headers) {
    DeviceList devices;
    devices.Load();
    FillFromSystem(headers, devices.GetFirst());
}

std::optional<uint32_t> FirstInterfaceIpv4Address(const pcap_if* interfaces) {
    if (interfaces == nullptr)
        return std::nullopt;
    for (const pcap_addr* entry = interfaces->addresses; entry != nullptr; entry = entry->next) {
        if (entry->addr != nullptr && entry->addr->sa_family == AF_INET)
            return ntohl(reinterpret_cast<const sockaddr_in*>(entry->addr)->sin_addr.s_addr);
    }
    return std::nullopt;
}
