#include "CHeaderICMPPage.h"

#include "resource.h"
#include "ui_PageICMP.h"

CHeaderICMPPage::CHeaderICMPPage(CHeaderICMP& record)
    : RecordPage(record, "ICMP", "index.html#icmp", SetupForm<Ui::PageICMP>,
                 {
                     {IDC_ICMP_AUTO_CHECKSUM, IDC_ICMP_CHECKSUM, &record.m_autoChecksum},
                 }) {}

void CHeaderICMPPage::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_ICMP_TYPE, m_record.m_type);
    dx.Text(IDC_ICMP_CODE, m_record.m_code);
    dx.Text(IDC_ICMP_CHECKSUM, m_record.m_checksum);
    dx.Check(IDC_ICMP_AUTO_CHECKSUM, m_record.m_autoChecksum);
}
