#include "CHeaderICMPPage.h"

#include "ui_PageICMP.h"

CHeaderICMPPage::CHeaderICMPPage(CHeaderICMP& record)
    : RecordPage(record, "ICMP", "index.html#icmp", SetupForm<Ui::PageICMP>) {}

void CHeaderICMPPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    EnableUnlessAuto(IDC_CHECKSUM, m_record.m_autoChecksum);

    OnClick(IDC_AUTO_CHECKSUM, [this] { OnAutoChecksum(); });
}

void CHeaderICMPPage::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_TYPE, m_record.m_type);
    dx.Text(IDC_CODE, m_record.m_code);
    dx.Text(IDC_CHECKSUM, m_record.m_checksum);
    dx.Check(IDC_AUTO_CHECKSUM, m_record.m_autoChecksum);
}
