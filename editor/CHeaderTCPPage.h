#pragma once

#include "CHeaderTCP.h"
#include "PortPage.h"

// The "TCP" tab (dialog 143). The code bits have no handlers: their states
// reach the record when the page is left or confirmed.
class CHeaderTCPPage : public PortPage<CHeaderTCP> {
public:
    enum Control {
        IDC_FLAG_ACK = 1050,
        IDC_URGENT_POINTER = 1051,
        IDC_FLAG_PSH = 1052,
        IDC_FLAG_RST = 1060,
        IDC_FLAG_SYN = 1061,
        IDC_FLAG_FIN = 1062,
        IDC_HEADER_LENGTH = 1104,
        IDC_CHECKSUM = 1106,
        IDC_AUTO_CHECKSUM = 1107,
        IDC_SEQ_NUMBER = 1109,
        IDC_ACK_NUMBER = 1110,
        IDC_FLAG_URG = 1111,
        IDC_WINDOW = 1112,
        IDC_HEADER_LENGTH_SPIN = 1125,
    };

    explicit CHeaderTCPPage(CHeaderTCP& record);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnAutoChecksum() { ToggleAuto(m_record.m_autoChecksum, IDC_CHECKSUM); }
};
