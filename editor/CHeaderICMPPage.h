#pragma once

#include "CHeaderICMP.h"
#include "EditorPage.h"

// The "ICMP" tab (dialog 144).
class CHeaderICMPPage : public RecordPage<CHeaderICMP> {
public:
    explicit CHeaderICMPPage(CHeaderICMP& record);

protected:
    void DoDataExchange(DataExchange& dx) override;
};
