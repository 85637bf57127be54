#include "CHeaderTCPPage.h"

#include "ui_PageTCP.h"

CHeaderTCPPage::CHeaderTCPPage(CHeaderTCP& record)
    : PortPage(record, "TCP", "index.html#tcp", SetupForm<Ui::PageTCP>) {}

void CHeaderTCPPage::OnInitDialog() {
    PortPage::OnInitDialog();
    SetRange(IDC_HEADER_LENGTH_SPIN, 0, 15);
    EnableUnlessAuto(IDC_CHECKSUM, m_record.m_autoChecksum);

    OnClick(IDC_AUTO_CHECKSUM, [this] { OnAutoChecksum(); });
}

void CHeaderTCPPage::DoDataExchange(DataExchange& dx) {
    ExchangePorts(dx);
    dx.Text(IDC_SEQ_NUMBER, m_record.m_seqNumber);
    dx.Text(IDC_ACK_NUMBER, m_record.m_ackNumber);
    dx.Int(IDC_HEADER_LENGTH, m_record.m_headerLength);
    dx.Check(IDC_FLAG_URG, m_record.m_flagUrg);
    dx.Check(IDC_FLAG_ACK, m_record.m_flagAck);
    dx.Check(IDC_FLAG_PSH, m_record.m_flagPsh);
    dx.Check(IDC_FLAG_RST, m_record.m_flagRst);
    dx.Check(IDC_FLAG_SYN, m_record.m_flagSyn);
    dx.Check(IDC_FLAG_FIN, m_record.m_flagFin);
    dx.Text(IDC_WINDOW, m_record.m_window);
    dx.Text(IDC_URGENT_POINTER, m_record.m_urgentPointer);
    dx.Text(IDC_CHECKSUM, m_record.m_checksum);
    dx.Check(IDC_AUTO_CHECKSUM, m_record.m_autoChecksum);
}
