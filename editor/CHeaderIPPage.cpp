#include "CHeaderIPPage.h"

#include <climits>

#include "ui_PageIP.h"

CHeaderIPPage::CHeaderIPPage(CHeaderIP& record)
    : RecordPage(record, "IP", "index.html#ip", SetupForm<Ui::PageIP>) {}

void CHeaderIPPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    SetRange(IDC_VERSION_SPIN, 0, 15);
    SetRange(IDC_HEADER_LENGTH_SPIN, 0, 15);
    SetRange(IDC_SRC_INCREMENT_SPIN, 0, INT_MAX);
    SetRange(IDC_DST_INCREMENT_SPIN, 0, INT_MAX);
    EnableUnlessAuto(IDC_CHECKSUM, m_record.m_autoChecksum);
    EnableUnlessAuto(IDC_TOTAL_LENGTH, m_record.m_autoLength);
    EnableUnlessAuto(IDC_PROTOCOL, m_record.m_autoProtocol);

    OnClick(IDC_AUTO_CHECKSUM, [this] { OnAutoChecksum(); });
    OnClick(IDC_AUTO_LENGTH, [this] { OnAutoLength(); });
    OnClick(IDC_AUTO_PROTOCOL, [this] { OnAutoProtocol(); });
}

void CHeaderIPPage::DoDataExchange(DataExchange& dx) {
    // Both read-only: only a value loaded from a file can be refused.
    dx.Byte(IDC_VERSION, m_record.m_version, 0, 15);
    dx.Byte(IDC_HEADER_LENGTH, m_record.m_headerLength, 0, 15);
    dx.Text(IDC_TOS, m_record.m_tos);
    dx.Text(IDC_IDENTIFICATION, m_record.m_identification);
    dx.Text(IDC_FRAGMENT, m_record.m_fragment);
    dx.Text(IDC_TTL, m_record.m_ttl);
    dx.Text(IDC_CHECKSUM, m_record.m_checksum);
    dx.Check(IDC_AUTO_CHECKSUM, m_record.m_autoChecksum);
    dx.Text(IDC_TOTAL_LENGTH, m_record.m_totalLength);
    dx.Check(IDC_AUTO_LENGTH, m_record.m_autoLength);
    dx.Text(IDC_PROTOCOL, m_record.m_protocol);
    dx.Check(IDC_AUTO_PROTOCOL, m_record.m_autoProtocol);
    // Signed: a typed negative step is taken although the arrows stop at 0.
    dx.Int(IDC_SRC_INCREMENT, m_record.m_srcIncrement);
    dx.Int(IDC_DST_INCREMENT, m_record.m_dstIncrement);
    dx.IpAddress(IDC_SRC_ADDR, m_record.m_srcAddr);
    dx.IpAddress(IDC_DST_ADDR, m_record.m_dstAddr);
}
