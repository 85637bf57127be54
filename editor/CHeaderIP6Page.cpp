#include "CHeaderIP6Page.h"

#include "ui_PageIP6.h"

CHeaderIP6Page::CHeaderIP6Page(CHeaderIP6& record)
    : RecordPage(record, "IPv6", "index.html#ipv6", SetupForm<Ui::PageIP6>) {}

void CHeaderIP6Page::OnInitDialog() {
    RecordPage::OnInitDialog();
    EnableUnlessAuto(IDC_PAYLOAD_LENGTH, m_record.m_autoLength);
    EnableUnlessAuto(IDC_NEXT_HEADER, m_record.m_autoNextHeader);

    OnClick(IDC_AUTO_LENGTH, [this] { OnAutoLength(); });
    OnClick(IDC_AUTO_NEXT_HEADER, [this] { OnAutoNextHeader(); });
}

void CHeaderIP6Page::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_VERSION, m_record.m_version);
    dx.Text(IDC_TRAFFIC_CLASS, m_record.m_trafficClass);
    dx.Text(IDC_FLOW_LABEL, m_record.m_flowLabel);
    dx.Text(IDC_PAYLOAD_LENGTH, m_record.m_payloadLength);
    dx.Check(IDC_AUTO_LENGTH, m_record.m_autoLength);
    dx.Text(IDC_NEXT_HEADER, m_record.m_nextHeader);
    dx.Check(IDC_AUTO_NEXT_HEADER, m_record.m_autoNextHeader);
    dx.Text(IDC_HOP_LIMIT, m_record.m_hopLimit);
    dx.Text(IDC_SRC_ADDR, m_record.m_srcAddr);
    dx.Text(IDC_DST_ADDR, m_record.m_dstAddr);
}
