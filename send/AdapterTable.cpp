#include "AdapterTable.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

std::optional<HardwareAddress> FirstAdapterAddress(const ifaddrs* list) {
    std::optional<HardwareAddress> first;
    int firstIndex = 0;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_PACKET)
            continue;
        if ((entry->ifa_flags & IFF_LOOPBACK) != 0)
            continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        if (link->sll_hatype != ARPHRD_ETHER || link->sll_halen != 6)
            continue;
        HardwareAddress address;
        std::memcpy(address.data(), link->sll_addr, address.size());
        if (std::all_of(address.begin(), address.end(), [](uint8_t b) { return b == 0; }))
            continue;
        if (!first || link->sll_ifindex < firstIndex) {
            first = address;
            firstIndex = link->sll_ifindex;
        }
    }
    return first;
}

std::optional<HardwareAddress> FirstAdapterAddress() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return std::nullopt;
    std::optional<HardwareAddress> first = FirstAdapterAddress(list);
    freeifaddrs(list);
    return first;
}
