#pragma once

#include "CHeaderTCP.h"
#include "PortPage.h"

// The "TCP" tab (dialog 143). The code bits have no handlers: their states
// reach the record when the page is left or confirmed. Options that cannot
// be built keep the sheet open.
class CHeaderTCPPage : public PortPage<CHeaderTCP> {
public:
    explicit CHeaderTCPPage(CHeaderTCP& record);

    bool OnApply() override;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
};
