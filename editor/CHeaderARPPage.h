#pragma once

#include "CHeaderARP.h"
#include "EditorPage.h"
#include "OctetRow.h"
#include "resource.h"

// The "ARP" tab (dialog 146): a plain form of the packet's fields.
class CHeaderARPPage : public RecordPage<CHeaderARP> {
public:
    static constexpr OctetRow<6> kSenderMac{IDC_ARP_SENDER_MAC1, IDC_ARP_SENDER_MAC2,
                                            IDC_ARP_SENDER_MAC3, IDC_ARP_SENDER_MAC4,
                                            IDC_ARP_SENDER_MAC5, IDC_ARP_SENDER_MAC6};
    static constexpr OctetRow<6> kTargetMac{IDC_ARP_TARGET_MAC1, IDC_ARP_TARGET_MAC2,
                                            IDC_ARP_TARGET_MAC3, IDC_ARP_TARGET_MAC4,
                                            IDC_ARP_TARGET_MAC5, IDC_ARP_TARGET_MAC6};

    explicit CHeaderARPPage(CHeaderARP& record);

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
};
