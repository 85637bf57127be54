#include "CHeaderUDPPage.h"

#include "ui_PageUDP.h"

CHeaderUDPPage::CHeaderUDPPage(CHeaderUDP& record)
    : PortPage(record, "UDP", "index.html#udp", SetupForm<Ui::PageUDP>) {}

void CHeaderUDPPage::OnInitDialog() {
    PortPage::OnInitDialog();
    EnableUnlessAuto(IDC_LENGTH, m_record.m_autoLength);
    EnableUnlessAuto(IDC_CHECKSUM, m_record.m_autoChecksum);

    OnClick(IDC_AUTO_LENGTH, [this] { OnAutoLength(); });
    OnClick(IDC_AUTO_CHECKSUM, [this] { OnAutoChecksum(); });
}

void CHeaderUDPPage::DoDataExchange(DataExchange& dx) {
    ExchangePorts(dx);
    dx.Text(IDC_LENGTH, m_record.m_length);
    dx.Check(IDC_AUTO_LENGTH, m_record.m_autoLength);
    dx.Text(IDC_CHECKSUM, m_record.m_checksum);
    dx.Check(IDC_AUTO_CHECKSUM, m_record.m_autoChecksum);
}
