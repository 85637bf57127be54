#pragma once

#include "CHeaderIP.h"
#include "EditorPage.h"

// The "IP" tab (dialog 141). Version and header length change only with the
// arrows; the addresses step by their increments from frame to frame.
class CHeaderIPPage : public RecordPage<CHeaderIP> {
public:
    enum Control {
        IDC_SRC_ADDR = 1053,
        IDC_DST_INCREMENT = 1056,
        IDC_VERSION_SPIN = 1057,
        IDC_HEADER_LENGTH_SPIN = 1058,
        IDC_VERSION = 1068,
        IDC_HEADER_LENGTH = 1069,
        IDC_TOS = 1070,
        IDC_IDENTIFICATION = 1071,
        IDC_FRAGMENT = 1072,
        IDC_TTL = 1073,
        IDC_CHECKSUM = 1074,
        IDC_AUTO_CHECKSUM = 1075,
        IDC_TOTAL_LENGTH = 1076,
        IDC_AUTO_LENGTH = 1077,
        IDC_PROTOCOL = 1078,
        IDC_AUTO_PROTOCOL = 1079,
        IDC_SRC_INCREMENT = 1080,
        IDC_SRC_INCREMENT_SPIN = 1081,
        IDC_DST_ADDR = 1082,
        IDC_DST_INCREMENT_SPIN = 1083,
    };

    explicit CHeaderIPPage(CHeaderIP& record);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnAutoChecksum() { ToggleAuto(m_record.m_autoChecksum, IDC_CHECKSUM); }
    void OnAutoLength() { ToggleAuto(m_record.m_autoLength, IDC_TOTAL_LENGTH); }
    void OnAutoProtocol() { ToggleAuto(m_record.m_autoProtocol, IDC_PROTOCOL); }
};
