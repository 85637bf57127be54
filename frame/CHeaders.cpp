#include "CHeaders.h"

void CHeaders::Serialize(Archive& ar) {
    m_mac.Serialize(ar);
    m_ip.Serialize(ar);
    m_ip6.Serialize(ar);
    m_udp.Serialize(ar);
    m_tcp.Serialize(ar);
    m_icmp.Serialize(ar);
    m_igmp.Serialize(ar);
    m_arp.Serialize(ar);
    m_payload.Serialize(ar);
}
