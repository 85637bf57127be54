#include "CHeaderUDPPage.h"

#include "ui_PageUDP.h"

CHeaderUDPPage::CHeaderUDPPage(CHeaderUDP& record)
    : PortPage(record, "UDP", "index.html#udp", SetupForm<Ui::PageUDP>,
               {
                   {IDC_UDP_AUTO_LENGTH, IDC_UDP_LENGTH, &record.m_autoLength},
                   {IDC_UDP_AUTO_CHECKSUM, IDC_UDP_CHECKSUM, &record.m_autoChecksum},
               }) {}

void CHeaderUDPPage::DoDataExchange(DataExchange& dx) {
    ExchangePorts(dx);
    dx.Text(IDC_UDP_LENGTH, m_record.m_length);
    dx.Check(IDC_UDP_AUTO_LENGTH, m_record.m_autoLength);
    dx.Text(IDC_UDP_CHECKSUM, m_record.m_checksum);
    dx.Check(IDC_UDP_AUTO_CHECKSUM, m_record.m_autoChecksum);
}
