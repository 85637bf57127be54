#pragma once

#include "CHeaderMac.h"
#include "EditorPage.h"
#include "OctetRow.h"
#include "resource.h"

// The "MAC" tab (dialog 107): the header, then tabs of outer VLAN tags, MPLS
// labels and the trailer. Controls that do not apply to the chosen framing,
// to an untagged frame, to an automatic value or to the trailer chosen are
// disabled.
class CHeaderMacPage : public RecordPage<CHeaderMac> {
public:
    static constexpr OctetRow<6> kSrcAddr{IDC_MAC_SRC_ADDR1, IDC_MAC_SRC_ADDR2, IDC_MAC_SRC_ADDR3,
                                          IDC_MAC_SRC_ADDR4, IDC_MAC_SRC_ADDR5, IDC_MAC_SRC_ADDR6};
    static constexpr OctetRow<6> kDstAddr{IDC_MAC_DST_ADDR1, IDC_MAC_DST_ADDR2, IDC_MAC_DST_ADDR3,
                                          IDC_MAC_DST_ADDR4, IDC_MAC_DST_ADDR5, IDC_MAC_DST_ADDR6};
    static constexpr OctetRow<8> kLlcSnap{IDC_MAC_LLC_SNAP1, IDC_MAC_LLC_SNAP2, IDC_MAC_LLC_SNAP3,
                                          IDC_MAC_LLC_SNAP4, IDC_MAC_LLC_SNAP5, IDC_MAC_LLC_SNAP6,
                                          IDC_MAC_LLC_SNAP7, IDC_MAC_LLC_SNAP8};

    // The tabs of IDC_MAC_TABS beside the header's.
    static constexpr int kVlanTab = 1;
    static constexpr int kMplsTab = 2;
    static constexpr int kTrailerTab = 3;

    explicit CHeaderMacPage(CHeaderMac& record);

    // Tags, labels and a trailer that cannot be built are reported and keep
    // the sheet open.
    bool OnApply() override;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnFormatDix() { EnableForFormat(0); }
    void OnFormatIeee8023() { EnableForFormat(1); }
    void OnTag() { EnableTagFields(ToggleFlag(m_record.m_tagged)); }

    // The type belongs to DIX, the length and LLC/SNAP to IEEE 802.3 (any
    // format but 0, as the frame is built).
    void EnableForFormat(int format) const;
    void EnableTagFields(int tagged) const;
    void EnableTrailerData(int trailer) const;
};
