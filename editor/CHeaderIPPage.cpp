#include "CHeaderIPPage.h"

#include <climits>

#include "resource.h"
#include "ui_PageIP.h"

CHeaderIPPage::CHeaderIPPage(CHeaderIP& record)
    : RecordPage(record, "IP", "index.html#ip", SetupForm<Ui::PageIP>,
                 {
                     {IDC_IP_AUTO_CHECKSUM, IDC_IP_CHECKSUM, &record.m_autoChecksum},
                     {IDC_IP_AUTO_LENGTH, IDC_IP_TOTAL_LENGTH, &record.m_autoLength},
                     {IDC_IP_AUTO_PROTOCOL, IDC_IP_PROTOCOL, &record.m_autoProtocol},
                 }) {}

void CHeaderIPPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    SetRange(IDC_IP_VERSION_SPIN, 0, 15);
    SetRange(IDC_IP_HEADER_LENGTH_SPIN, 0, 15);
    SetRange(IDC_IP_SRC_INCREMENT_SPIN, 0, INT_MAX);
    SetRange(IDC_IP_DST_INCREMENT_SPIN, 0, INT_MAX);
}

void CHeaderIPPage::DoDataExchange(DataExchange& dx) {
    // Both read-only: only a value loaded from a file can be refused.
    dx.Byte(IDC_IP_VERSION, m_record.m_version, 0, 15);
    dx.Byte(IDC_IP_HEADER_LENGTH, m_record.m_headerLength, 0, 15);
    dx.Text(IDC_IP_TOS, m_record.m_tos);
    dx.Text(IDC_IP_IDENTIFICATION, m_record.m_identification);
    dx.Text(IDC_IP_FRAGMENT, m_record.m_fragment);
    dx.Text(IDC_IP_TTL, m_record.m_ttl);
    dx.Text(IDC_IP_CHECKSUM, m_record.m_checksum);
    dx.Check(IDC_IP_AUTO_CHECKSUM, m_record.m_autoChecksum);
    dx.Text(IDC_IP_TOTAL_LENGTH, m_record.m_totalLength);
    dx.Check(IDC_IP_AUTO_LENGTH, m_record.m_autoLength);
    dx.Text(IDC_IP_PROTOCOL, m_record.m_protocol);
    dx.Check(IDC_IP_AUTO_PROTOCOL, m_record.m_autoProtocol);
    // Signed: a typed negative step is taken although the arrows stop at 0.
    dx.Int(IDC_IP_SRC_INCREMENT, m_record.m_srcIncrement);
    dx.Int(IDC_IP_DST_INCREMENT, m_record.m_dstIncrement);
    dx.IpAddress(IDC_IP_SRC_ADDR, m_record.m_srcAddr);
    dx.IpAddress(IDC_IP_DST_ADDR, m_record.m_dstAddr);
    dx.Check(IDC_IP_AUTO_HEADER_LENGTH, m_record.m_autoHeaderLength);
    dx.Rows(IDC_IP_OPTIONS, m_record.m_options);
}
