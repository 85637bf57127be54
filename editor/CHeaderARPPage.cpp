#include "CHeaderARPPage.h"

#include "ui_PageARP.h"

CHeaderARPPage::CHeaderARPPage(CHeaderARP& record)
    : RecordPage(record, "ARP", "index.html#arp", SetupForm<Ui::PageARP>) {}

void CHeaderARPPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    JoinOctets(kSenderMac);
    JoinOctets(kTargetMac);
}

void CHeaderARPPage::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_ARP_HARDWARE_TYPE, m_record.m_hardwareType);
    dx.Text(IDC_ARP_PROTOCOL_TYPE, m_record.m_protocolType);
    dx.Text(IDC_ARP_HARDWARE_ADDR_LENGTH, m_record.m_hardwareAddrLength);
    dx.Text(IDC_ARP_PROTOCOL_ADDR_LENGTH, m_record.m_protocolAddrLength);
    dx.Text(IDC_ARP_OPERATION, m_record.m_operation);
    ExchangeOctets(dx, kSenderMac, m_record.m_senderMac);
    ExchangeOctets(dx, kTargetMac, m_record.m_targetMac);
    // Both addresses after the hardware addresses, although the sender's
    // stands above the target's hardware address.
    dx.IpAddress(IDC_ARP_SENDER_IP, m_record.m_senderIp);
    dx.IpAddress(IDC_ARP_TARGET_IP, m_record.m_targetIp);
}
