#pragma once

#include "CHeaderICMP.h"
#include "EditorPage.h"

// The "ICMP" tab (dialog 144).
class CHeaderICMPPage : public RecordPage<CHeaderICMP> {
public:
    enum Control {
        IDC_TYPE = 1036,
        IDC_CHECKSUM = 1106,
        IDC_AUTO_CHECKSUM = 1107,
        IDC_CODE = 1113,
    };

    explicit CHeaderICMPPage(CHeaderICMP& record);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnAutoChecksum() { ToggleAuto(m_record.m_autoChecksum, IDC_CHECKSUM); }
};
