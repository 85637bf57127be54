#pragma once

#include "CHeaderMac.h"
#include "EditorPage.h"
#include "OctetRow.h"

// The "MAC" tab (dialog 107). Controls that do not apply to the chosen
// framing, to an untagged frame or to an automatic value are disabled.
class CHeaderMacPage : public RecordPage<CHeaderMac> {
public:
    enum Control {
        IDC_FORMAT_DIX = 1034,  // first of the framing group
        IDC_FORMAT_IEEE8023 = 1035,
        IDC_TYPE = 1036,
        IDC_LENGTH = 1037,
        IDC_VLAN_ID = 1047,
        IDC_PRIORITY_SPIN = 1057,
        IDC_CFI_SPIN = 1058,
        IDC_AUTO_TYPE = 1092,
        IDC_AUTO_LENGTH = 1093,
        IDC_TAG = 1122,
        IDC_PRIORITY = 1123,
        IDC_CFI = 1124,
    };
    static constexpr OctetRow<6> kSrcAddr{1022, 1023, 1024, 1025, 1026, 1027};
    static constexpr OctetRow<6> kDstAddr{1028, 1029, 1030, 1031, 1032, 1033};
    // DSAP, SSAP and control, then the OUI and the protocol id, left to right.
    static constexpr OctetRow<8> kLlcSnap{1038, 1039, 1040, 1041, 1042, 1044, 1046, 1045};

    explicit CHeaderMacPage(CHeaderMac& record);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnFormatDix() { EnableForFormat(0); }
    void OnFormatIeee8023() { EnableForFormat(1); }
    void OnAutoType() { ToggleAuto(m_record.m_autoType, IDC_TYPE); }
    void OnAutoLength() { ToggleAuto(m_record.m_autoLength, IDC_LENGTH); }
    void OnTag() { EnableTagFields(ToggleFlag(m_record.m_tagged)); }

    // The type belongs to DIX, the length and LLC/SNAP to IEEE 802.3 (any
    // format but 0, as the frame is built).
    void EnableForFormat(int format) const;
    void EnableTagFields(int tagged) const;
};
