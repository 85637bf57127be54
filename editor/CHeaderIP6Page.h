#pragma once

#include "CHeaderIP6.h"
#include "EditorPage.h"

// The "IPv6" tab (dialog 148): every field as text, checked only when a
// frame is built.
class CHeaderIP6Page : public RecordPage<CHeaderIP6> {
public:
    explicit CHeaderIP6Page(CHeaderIP6& record);

protected:
    void DoDataExchange(DataExchange& dx) override;
};
