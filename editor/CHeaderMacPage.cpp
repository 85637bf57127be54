#include "CHeaderMacPage.h"

#include "ui_PageMac.h"

CHeaderMacPage::CHeaderMacPage(CHeaderMac& record)
    : RecordPage(record, "MAC", "index.html#mac", SetupForm<Ui::PageMac>,
                 {
                     {IDC_MAC_AUTO_TYPE, IDC_MAC_TYPE, &record.m_autoType},
                     {IDC_MAC_AUTO_LENGTH, IDC_MAC_LENGTH, &record.m_autoLength},
                 }) {}

void CHeaderMacPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    SetRange(IDC_MAC_PRIORITY_SPIN, 0, 7);
    SetRange(IDC_MAC_CFI_SPIN, 0, 1);
    EnableTagFields(m_record.m_tagged);
    EnableForFormat(m_record.m_format);
    JoinOctets(kSrcAddr);
    JoinOctets(kDstAddr);
    JoinOctets(kLlcSnap);

    OnClick(IDC_MAC_FORMAT_DIX, [this] { OnFormatDix(); });
    OnClick(IDC_MAC_FORMAT_IEEE8023, [this] { OnFormatIeee8023(); });
    OnClick(IDC_MAC_TAG, [this] { OnTag(); });
}

void CHeaderMacPage::DoDataExchange(DataExchange& dx) {
    ExchangeOctets(dx, kSrcAddr, m_record.m_srcAddr);
    ExchangeOctets(dx, kDstAddr, m_record.m_dstAddr);
    dx.Radio(IDC_MAC_FORMAT_DIX, m_record.m_format);
    dx.Check(IDC_MAC_AUTO_TYPE, m_record.m_autoType);
    dx.Check(IDC_MAC_AUTO_LENGTH, m_record.m_autoLength);
    dx.Text(IDC_MAC_TYPE, m_record.m_type);
    dx.Text(IDC_MAC_LENGTH, m_record.m_length);
    ExchangeOctets(dx, kLlcSnap, m_record.m_llcSnap);
    dx.Check(IDC_MAC_TAG, m_record.m_tagged);
    dx.Int(IDC_MAC_PRIORITY, m_record.m_priority);
    dx.Int(IDC_MAC_CFI, m_record.m_cfi);
    dx.Text(IDC_MAC_VLAN_ID, m_record.m_vlanId);
}

void CHeaderMacPage::EnableForFormat(int format) const {
    const bool dix = format == 0;
    Enable({IDC_MAC_TYPE}, dix && m_record.m_autoType == 0);
    Enable({IDC_MAC_AUTO_TYPE}, dix);
    Enable({IDC_MAC_LENGTH}, !dix && m_record.m_autoLength == 0);
    Enable({IDC_MAC_AUTO_LENGTH}, !dix);
    Enable(kLlcSnap, !dix);
}

void CHeaderMacPage::EnableTagFields(int tagged) const {
    // The arrows stay enabled.
    Enable({IDC_MAC_PRIORITY, IDC_MAC_CFI, IDC_MAC_VLAN_ID}, tagged == 1);
}
