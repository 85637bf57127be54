#pragma once

#include "CHeaderUDP.h"
#include "PortPage.h"

// The "UDP" tab (dialog 142).
class CHeaderUDPPage : public PortPage<CHeaderUDP> {
public:
    explicit CHeaderUDPPage(CHeaderUDP& record);

protected:
    void DoDataExchange(DataExchange& dx) override;
};
