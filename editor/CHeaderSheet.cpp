#include "CHeaderSheet.h"

#include <initializer_list>

CHeaderSheet::CHeaderSheet(CHeaders& headers, QWidget* parent)
    : PropertySheet(parent),
      m_macPage(headers.m_mac),
      m_ipPage(headers.m_ip),
      m_ip6Page(headers.m_ip6),
      m_udpPage(headers.m_udp),
      m_tcpPage(headers.m_tcp),
      m_icmpPage(headers.m_icmp),
      m_igmpPage(headers.m_igmp),
      m_arpPage(headers.m_arp),
      m_payloadPage(headers.m_payload) {
    SetTitle("フレーム定義");
    for (PropertyPage* page : std::initializer_list<PropertyPage*>{
             &m_macPage, &m_ipPage, &m_ip6Page, &m_udpPage, &m_tcpPage, &m_icmpPage, &m_igmpPage,
             &m_arpPage, &m_payloadPage})
        AddPage(*page);
}
