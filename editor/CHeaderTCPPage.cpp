#include "CHeaderTCPPage.h"

#include "PageMessageSink.h"
#include "ui_PageTCP.h"

CHeaderTCPPage::CHeaderTCPPage(CHeaderTCP& record)
    : PortPage(record, "TCP", "index.html#tcp", SetupForm<Ui::PageTCP>,
               {
                   {IDC_TCP_AUTO_CHECKSUM, IDC_TCP_CHECKSUM, &record.m_autoChecksum},
               }) {}

bool CHeaderTCPPage::OnApply() {
    const std::string fault = m_record.CheckOptions();
    if (fault.empty())
        return true;
    PageMessageSink sink(*this);
    sink.ShowMessage(fault);
    return false;
}

void CHeaderTCPPage::OnInitDialog() {
    PortPage::OnInitDialog();
    SetRange(IDC_TCP_HEADER_LENGTH_SPIN, 0, 15);
}

void CHeaderTCPPage::DoDataExchange(DataExchange& dx) {
    ExchangePorts(dx);
    dx.Text(IDC_TCP_SEQ_NUMBER, m_record.m_seqNumber);
    dx.Text(IDC_TCP_ACK_NUMBER, m_record.m_ackNumber);
    dx.Int(IDC_TCP_HEADER_LENGTH, m_record.m_headerLength);
    dx.Check(IDC_TCP_AUTO_HEADER_LENGTH, m_record.m_autoHeaderLength);
    dx.Check(IDC_TCP_FLAG_AE, m_record.m_flagAe);
    dx.Check(IDC_TCP_FLAG_CWR, m_record.m_flagCwr);
    dx.Check(IDC_TCP_FLAG_ECE, m_record.m_flagEce);
    dx.Check(IDC_TCP_FLAG_URG, m_record.m_flagUrg);
    dx.Check(IDC_TCP_FLAG_ACK, m_record.m_flagAck);
    dx.Check(IDC_TCP_FLAG_PSH, m_record.m_flagPsh);
    dx.Check(IDC_TCP_FLAG_RST, m_record.m_flagRst);
    dx.Check(IDC_TCP_FLAG_SYN, m_record.m_flagSyn);
    dx.Check(IDC_TCP_FLAG_FIN, m_record.m_flagFin);
    dx.Text(IDC_TCP_WINDOW, m_record.m_window);
    dx.Text(IDC_TCP_URGENT_POINTER, m_record.m_urgentPointer);
    dx.Text(IDC_TCP_CHECKSUM, m_record.m_checksum);
    dx.Check(IDC_TCP_AUTO_CHECKSUM, m_record.m_autoChecksum);
    dx.Rows(IDC_TCP_OPTIONS, m_record.m_options);
}
