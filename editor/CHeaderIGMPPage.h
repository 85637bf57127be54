#pragma once

#include "CHeaderIGMP.h"
#include "EditorPage.h"

// The "IGMP" tab (dialog 145): the fields of both message layouts, those of
// the layout not selected disabled, and the common ones in a frame.
class CHeaderIGMPPage : public RecordPage<CHeaderIGMP> {
public:
    enum Control {
        IDC_IGMP_V1 = 1094,  // first of the version group
        IDC_IGMP_V2 = 1095,
        IDC_GROUP_ADDR = 1096,
        IDC_CHECKSUM = 1106,
        IDC_AUTO_CHECKSUM = 1107,
        IDC_V1_VERSION = 1114,
        IDC_V1_UNUSED = 1115,
        IDC_V1_TYPE = 1116,
        IDC_V2_TYPE = 1117,
        IDC_V2_MAX_RESP_TIME = 1118,
    };

    explicit CHeaderIGMPPage(CHeaderIGMP& record);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnAutoChecksum() { ToggleAuto(m_record.m_autoChecksum, IDC_CHECKSUM); }
    // The selection reaches the record only when the page is left or confirmed.
    void OnIgmpV1() { EnableForVersion(0); }
    void OnIgmpV2() { EnableForVersion(1); }

    void EnableForVersion(int igmpVersion) const;
};
