#pragma once

#include "CHeaderIP6.h"
#include "EditorPage.h"

// The "IPv6" tab (dialog 148): every field as text, checked only when a
// frame is built.
class CHeaderIP6Page : public RecordPage<CHeaderIP6> {
public:
    enum Control {
        IDC_AUTO_NEXT_HEADER = 1048,
        IDC_VERSION = 1084,
        IDC_TRAFFIC_CLASS = 1085,
        IDC_FLOW_LABEL = 1086,
        IDC_PAYLOAD_LENGTH = 1087,
        IDC_NEXT_HEADER = 1088,
        IDC_HOP_LIMIT = 1089,
        IDC_SRC_ADDR = 1090,
        IDC_DST_ADDR = 1091,
        IDC_AUTO_LENGTH = 1108,
    };

    explicit CHeaderIP6Page(CHeaderIP6& record);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnAutoLength() { ToggleAuto(m_record.m_autoLength, IDC_PAYLOAD_LENGTH); }
    void OnAutoNextHeader() { ToggleAuto(m_record.m_autoNextHeader, IDC_NEXT_HEADER); }
};
