#include "CHeaderIGMPPage.h"

#include "resource.h"
#include "ui_PageIGMP.h"

CHeaderIGMPPage::CHeaderIGMPPage(CHeaderIGMP& record)
    : RecordPage(record, "IGMP", "index.html#igmp", SetupForm<Ui::PageIGMP>,
                 {
                     {IDC_IGMP_AUTO_CHECKSUM, IDC_IGMP_CHECKSUM, &record.m_autoChecksum},
                 }) {}

void CHeaderIGMPPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    EnableForVersion(m_record.m_igmpVersion);

    OnClick(IDC_IGMP_V1, [this] { OnIgmpV1(); });
    OnClick(IDC_IGMP_V2, [this] { OnIgmpV2(); });
}

void CHeaderIGMPPage::DoDataExchange(DataExchange& dx) {
    dx.Radio(IDC_IGMP_V1, m_record.m_igmpVersion);
    dx.Text(IDC_IGMP_V1_VERSION, m_record.m_v1Version);
    dx.Text(IDC_IGMP_V1_TYPE, m_record.m_v1Type);
    dx.Text(IDC_IGMP_V1_UNUSED, m_record.m_v1Unused);
    dx.Text(IDC_IGMP_V2_TYPE, m_record.m_v2Type);
    dx.Text(IDC_IGMP_V2_MAX_RESP_TIME, m_record.m_v2MaxRespTime);
    dx.Text(IDC_IGMP_CHECKSUM, m_record.m_checksum);
    dx.Check(IDC_IGMP_AUTO_CHECKSUM, m_record.m_autoChecksum);
    dx.IpAddress(IDC_IGMP_GROUP_ADDR, m_record.m_groupAddr);
}

void CHeaderIGMPPage::EnableForVersion(int igmpVersion) const {
    // Any version but 0 is encoded as IGMPv2.
    const bool v1 = igmpVersion == 0;
    Enable({IDC_IGMP_V1_VERSION, IDC_IGMP_V1_TYPE, IDC_IGMP_V1_UNUSED}, v1);
    Enable({IDC_IGMP_V2_TYPE, IDC_IGMP_V2_MAX_RESP_TIME}, !v1);
}
