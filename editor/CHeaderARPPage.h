#pragma once

#include "CHeaderARP.h"
#include "EditorPage.h"
#include "OctetRow.h"

// The "ARP" tab (dialog 146): a plain form of the packet's fields.
class CHeaderARPPage : public RecordPage<CHeaderARP> {
public:
    enum Control {
        IDC_HARDWARE_ADDR_LENGTH = 1040,
        IDC_PROTOCOL_ADDR_LENGTH = 1041,
        IDC_SENDER_IP = 1054,
        IDC_TARGET_IP = 1065,
        IDC_OPERATION = 1119,
        IDC_HARDWARE_TYPE = 1120,
        IDC_PROTOCOL_TYPE = 1121,
    };
    static constexpr OctetRow<6> kSenderMac{1042, 1043, 1044, 1045, 1046, 1047};
    static constexpr OctetRow<6> kTargetMac{1048, 1049, 1050, 1051, 1052, 1053};

    explicit CHeaderARPPage(CHeaderARP& record);

protected:
    void DoDataExchange(DataExchange& dx) override;
};
