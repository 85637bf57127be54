#include "FrameSummary.h"

#include <cstdint>
#include <string>

#include "FrameDefinition.h"

namespace {

std::string Ipv4Text(uint32_t address) {
    return std::to_string(address >> 24) + '.' + std::to_string(address >> 16 & 0xFF) + '.' +
           std::to_string(address >> 8 & 0xFF) + '.' + std::to_string(address & 0xFF);
}

template <size_t N>
std::string HardwareAddressText(const OctetTexts<N>& octets) {
    std::string text;
    for (const std::string& octet : octets)
        text += (text.empty() ? "" : ":") + octet;
    return text;
}

std::string Flow(const std::string& source, const std::string& destination) {
    return source + " > " + destination;
}

// Layer names and the endpoints of a transport header over IP.
std::string OverIp(const FrameDefinition& def, const std::string& source,
                   const std::string& destination, const std::string& rawName) {
    const CHeaders& h = def.m_headers;
    const bool ipv6 = def.m_networkLayer == Ipv6;
    auto withPort = [ipv6](const std::string& address, const std::string& port) {
        return (ipv6 ? "[" + address + "]" : address) + ':' + port;
    };
    switch (def.m_transportLayer) {
        case Udp:
            return "UDP " + Flow(withPort(source, h.m_udp.m_srcPort),
                                 withPort(destination, h.m_udp.m_dstPort));
        case Tcp:
            return "TCP " + Flow(withPort(source, h.m_tcp.m_srcPort),
                                 withPort(destination, h.m_tcp.m_dstPort));
        case Icmp:
            return "ICMP " + Flow(source, destination) + " type " + h.m_icmp.m_type + " code " +
                   h.m_icmp.m_code;
        case Igmp:
            return (h.m_igmp.m_igmpVersion == 0 ? "IGMPv1 " : "IGMPv2 ") +
                   Flow(source, destination) + " group " + Ipv4Text(h.m_igmp.m_groupAddr);
        default:
            return rawName + ' ' + Flow(source, destination);
    }
}

}  // namespace

std::string SummarizeFrame(const FrameDefinition& def) {
    const CHeaders& h = def.m_headers;
    const CHeaderMac& mac = h.m_mac;
    std::string text = mac.m_format == Dix ? "Ethernet" : "802.3";
    if (mac.m_tagged == 1)
        text += " VLAN " + mac.m_vlanId;
    switch (def.m_networkLayer) {
        case Ipv4:
            return text + " IPv4 " +
                   OverIp(def, Ipv4Text(h.m_ip.m_srcAddr), Ipv4Text(h.m_ip.m_dstAddr),
                          "protocol " + h.m_ip.m_protocol);
        case Ipv6:
            return text + " IPv6 " +
                   OverIp(def, h.m_ip6.m_srcAddr, h.m_ip6.m_dstAddr,
                          "next header " + h.m_ip6.m_nextHeader);
        case Arp:
            return text + " ARP " +
                   Flow(Ipv4Text(h.m_arp.m_senderIp), Ipv4Text(h.m_arp.m_targetIp)) +
                   " operation " + h.m_arp.m_operation;
        default:
            if (mac.m_format == Dix)
                text += " type " + mac.m_type;
            return text + ' ' +
                   Flow(HardwareAddressText(mac.m_srcAddr), HardwareAddressText(mac.m_dstAddr));
    }
}
