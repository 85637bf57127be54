#include "CHeaderMacPage.h"

#include <QTabWidget>

#include <iterator>

#include "FixedPitchFont.h"
#include "PageMessageSink.h"
#include "ui_PageMac.h"

CHeaderMacPage::CHeaderMacPage(CHeaderMac& record)
    : RecordPage(record, "MAC", "index.html#mac", SetupForm<Ui::PageMac>,
                 {
                     {IDC_MAC_AUTO_TYPE, IDC_MAC_TYPE, &record.m_autoType},
                     {IDC_MAC_AUTO_LENGTH, IDC_MAC_LENGTH, &record.m_autoLength},
                 }) {}

bool CHeaderMacPage::OnApply() {
    // Each part's fault is shown on its own tab.
    const std::string faults[] = {m_record.CheckTags(), m_record.CheckLabels(),
                                  m_record.CheckTrailer()};
    const int tabs[] = {kVlanTab, kMplsTab, kTrailerTab};
    for (size_t part = 0; part < std::size(faults); ++part) {
        if (faults[part].empty())
            continue;
        GetControl<QTabWidget>(IDC_MAC_TABS)->setCurrentIndex(tabs[part]);
        PageMessageSink sink(*this);
        sink.ShowMessage(faults[part]);
        return false;
    }
    return true;
}

void CHeaderMacPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    SetRange(IDC_MAC_PRIORITY_SPIN, 0, 7);
    SetRange(IDC_MAC_CFI_SPIN, 0, 1);
    EnableTagFields(m_record.m_tagged);
    EnableForFormat(m_record.m_format);
    EnableTrailerData(m_record.m_trailer);
    // So that hexadecimal columns line up.
    GetControl(IDC_MAC_TRAILER_DATA)->setFont(FixedPitchFont());
    JoinOctets(kSrcAddr);
    JoinOctets(kDstAddr);
    JoinOctets(kLlcSnap);

    OnClick(IDC_MAC_FORMAT_DIX, [this] { OnFormatDix(); });
    OnClick(IDC_MAC_FORMAT_IEEE8023, [this] { OnFormatIeee8023(); });
    OnClick(IDC_MAC_TAG, [this] { OnTag(); });
    OnClick(IDC_MAC_TRAILER_NONE, [this] { EnableTrailerData(NoTrailer); });
    OnClick(IDC_MAC_TRAILER_PADDING, [this] { EnableTrailerData(PaddingTrailer); });
    OnClick(IDC_MAC_TRAILER_HEX, [this] { EnableTrailerData(HexTrailer); });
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
    dx.Rows(IDC_MAC_OUTER_TAGS, m_record.m_outerTags);
    dx.Rows(IDC_MAC_MPLS_LABELS, m_record.m_mplsLabels);
    dx.Check(IDC_MAC_AUTO_BOTTOM_OF_STACK, m_record.m_autoBottomOfStack);
    dx.Radio(IDC_MAC_TRAILER_NONE, m_record.m_trailer);
    dx.Text(IDC_MAC_TRAILER_DATA, m_record.m_trailerData);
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

void CHeaderMacPage::EnableTrailerData(int trailer) const {
    Enable({IDC_MAC_TRAILER_DATA}, trailer == HexTrailer);
}
