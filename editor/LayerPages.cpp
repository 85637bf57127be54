#include "LayerPages.h"

#include "CHeaderARPPage.h"
#include "CHeaderICMPPage.h"
#include "CHeaderIGMPPage.h"
#include "CHeaderIP6Page.h"
#include "CHeaderIPPage.h"
#include "CHeaderMacPage.h"
#include "CHeaderTCPPage.h"
#include "CHeaderUDPPage.h"
#include "CPayloadPage.h"
#include "FrameDefinition.h"
#include "WireFormat.h"
#include "resource.h"

namespace {

template <class Page, class Record, class... Context>
void AddPage(std::vector<std::unique_ptr<PropertyPage>>& pages, Record& record,
             const Context&... context) {
    pages.push_back(std::make_unique<Page>(record, context...));
}

// ICMP over the network layer is ICMPv6.
bool IsIcmpv6Over(int networkLayer) {
    const Layer* network = FindNetworkLayer(networkLayer);
    return network != nullptr && CHeaderICMP::NumberOver(*network) == wire::kProtocolIcmpv6;
}

constexpr int kNetworkButtons[] = {IDC_NETWORK_IP, IDC_NETWORK_IPV6, IDC_NETWORK_ARP,
                                   IDC_NETWORK_OTHER};
constexpr int kTransportButtons[] = {IDC_TRANSPORT_UDP, IDC_TRANSPORT_TCP, IDC_TRANSPORT_ICMP,
                                     IDC_TRANSPORT_IGMP, IDC_TRANSPORT_RAW};

}  // namespace

std::vector<std::unique_ptr<PropertyPage>> MakeRecordPages(FrameDefinition& definition,
                                                           int networkLayer) {
    CHeaders& headers = definition.m_headers;
    std::vector<std::unique_ptr<PropertyPage>> pages;
    AddPage<CHeaderMacPage>(pages, headers.m_mac);
    AddPage<CHeaderIPPage>(pages, headers.m_ip);
    AddPage<CHeaderIP6Page>(pages, headers.m_ip6);
    AddPage<CHeaderUDPPage>(pages, headers.m_udp);
    AddPage<CHeaderTCPPage>(pages, headers.m_tcp);
    AddPage<CHeaderICMPPage>(pages, headers.m_icmp, IsIcmpv6Over(networkLayer));
    AddPage<CHeaderIGMPPage>(pages, headers.m_igmp);
    AddPage<CHeaderARPPage>(pages, headers.m_arp);
    // The payload's room follows the headers as the other pages leave them.
    AddPage<CPayloadPage>(pages, headers.m_payload, definition);
    return pages;
}

std::span<const int> NetworkChoiceButtons() {
    return kNetworkButtons;
}

std::span<const int> TransportChoiceButtons() {
    return kTransportButtons;
}
