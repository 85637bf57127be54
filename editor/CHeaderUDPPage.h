#pragma once

#include "CHeaderUDP.h"
#include "PortPage.h"

// The "UDP" tab (dialog 142).
class CHeaderUDPPage : public PortPage<CHeaderUDP> {
public:
    enum Control {
        IDC_LENGTH = 1104,
        IDC_AUTO_LENGTH = 1105,
        IDC_CHECKSUM = 1106,
        IDC_AUTO_CHECKSUM = 1107,
    };

    explicit CHeaderUDPPage(CHeaderUDP& record);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnAutoLength() { ToggleAuto(m_record.m_autoLength, IDC_LENGTH); }
    void OnAutoChecksum() { ToggleAuto(m_record.m_autoChecksum, IDC_CHECKSUM); }
};
