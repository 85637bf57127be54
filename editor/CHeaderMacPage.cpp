#include "CHeaderMacPage.h"

#include "ui_PageMac.h"

CHeaderMacPage::CHeaderMacPage(CHeaderMac& record)
    : RecordPage(record, "MAC", "index.html#mac", SetupForm<Ui::PageMac>) {}

void CHeaderMacPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    SetRange(IDC_PRIORITY_SPIN, 0, 7);
    SetRange(IDC_CFI_SPIN, 0, 1);
    EnableTagFields(m_record.m_tagged);
    EnableForFormat(m_record.m_format);

    OnClick(IDC_FORMAT_DIX, [this] { OnFormatDix(); });
    OnClick(IDC_FORMAT_IEEE8023, [this] { OnFormatIeee8023(); });
    OnClick(IDC_AUTO_TYPE, [this] { OnAutoType(); });
    OnClick(IDC_AUTO_LENGTH, [this] { OnAutoLength(); });
    OnClick(IDC_TAG, [this] { OnTag(); });
}

void CHeaderMacPage::DoDataExchange(DataExchange& dx) {
    ExchangeOctets(dx, kSrcAddr, m_record.m_srcAddr);
    ExchangeOctets(dx, kDstAddr, m_record.m_dstAddr);
    dx.Radio(IDC_FORMAT_DIX, m_record.m_format);
    dx.Check(IDC_AUTO_TYPE, m_record.m_autoType);
    dx.Check(IDC_AUTO_LENGTH, m_record.m_autoLength);
    dx.Text(IDC_TYPE, m_record.m_type);
    dx.Text(IDC_LENGTH, m_record.m_length);
    ExchangeOctets(dx, kLlcSnap, m_record.m_llcSnap);
    dx.Check(IDC_TAG, m_record.m_tagged);
    dx.Int(IDC_PRIORITY, m_record.m_priority);
    dx.Int(IDC_CFI, m_record.m_cfi);
    dx.Text(IDC_VLAN_ID, m_record.m_vlanId);
}

void CHeaderMacPage::EnableForFormat(int format) const {
    const bool dix = format == 0;
    Enable({IDC_TYPE}, dix && m_record.m_autoType == 0);
    Enable({IDC_AUTO_TYPE}, dix);
    Enable({IDC_LENGTH}, !dix && m_record.m_autoLength == 0);
    Enable({IDC_AUTO_LENGTH}, !dix);
    Enable(kLlcSnap, !dix);
}

void CHeaderMacPage::EnableTagFields(int tagged) const {
    // The arrows stay enabled.
    Enable({IDC_PRIORITY, IDC_CFI, IDC_VLAN_ID}, tagged == 1);
}
