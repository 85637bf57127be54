#pragma once

#include "CHeaderIGMP.h"
#include "EditorPage.h"

// The "IGMP" tab (dialog 145): the fields of both message layouts, those of
// the layout not selected disabled, and the common ones in a frame.
class CHeaderIGMPPage : public RecordPage<CHeaderIGMP> {
public:
    explicit CHeaderIGMPPage(CHeaderIGMP& record);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    // The selection reaches the record only when the page is left or confirmed.
    void OnIgmpV1() { EnableForVersion(0); }
    void OnIgmpV2() { EnableForVersion(1); }

    void EnableForVersion(int igmpVersion) const;
};
