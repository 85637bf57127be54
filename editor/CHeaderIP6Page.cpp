#include "CHeaderIP6Page.h"

#include "resource.h"
#include "ui_PageIP6.h"

CHeaderIP6Page::CHeaderIP6Page(CHeaderIP6& record)
    : RecordPage(record, "IPv6", "index.html#ipv6", SetupForm<Ui::PageIP6>,
                 {
                     {IDC_IP6_AUTO_LENGTH, IDC_IP6_PAYLOAD_LENGTH, &record.m_autoLength},
                     {IDC_IP6_AUTO_NEXT_HEADER, IDC_IP6_NEXT_HEADER, &record.m_autoNextHeader},
                 }) {}

void CHeaderIP6Page::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_IP6_VERSION, m_record.m_version);
    dx.Text(IDC_IP6_TRAFFIC_CLASS, m_record.m_trafficClass);
    dx.Text(IDC_IP6_FLOW_LABEL, m_record.m_flowLabel);
    dx.Text(IDC_IP6_PAYLOAD_LENGTH, m_record.m_payloadLength);
    dx.Check(IDC_IP6_AUTO_LENGTH, m_record.m_autoLength);
    dx.Text(IDC_IP6_NEXT_HEADER, m_record.m_nextHeader);
    dx.Check(IDC_IP6_AUTO_NEXT_HEADER, m_record.m_autoNextHeader);
    dx.Text(IDC_IP6_HOP_LIMIT, m_record.m_hopLimit);
    dx.Text(IDC_IP6_SRC_ADDR, m_record.m_srcAddr);
    dx.Text(IDC_IP6_DST_ADDR, m_record.m_dstAddr);
    dx.Rows(IDC_IP6_EXTENSIONS, m_record.m_extensions);
}
