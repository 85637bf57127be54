#pragma once

#include "CHeaderIP.h"
#include "EditorPage.h"

// The "IP" tab (dialog 141). Version and header length change only with the
// arrows; the addresses step by their increments from frame to frame.
class CHeaderIPPage : public RecordPage<CHeaderIP> {
public:
    explicit CHeaderIPPage(CHeaderIP& record);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
};
