#pragma once

#include "CHeaderICMP.h"
#include "EditorPage.h"

struct IcmpMessageLayout;

// The "ICMP" tab (dialog 144). Under IPv6 it lists ICMPv6's messages and
// edits the body of those that have one; under IPv4 ICMP's messages.
class CHeaderICMPPage : public RecordPage<CHeaderICMP> {
public:
    CHeaderICMPPage(CHeaderICMP& record, bool icmpv6);

    // A body that cannot be built keeps the sheet open, its fault told.
    bool OnApply() override;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnMessageChosen(int index);
    void OnCodeChosen(int index);
    // The lists show the typed type and code, the body's controls follow them.
    void ShowTypedMessage();
    void FillCodes(int type);
    void EnableBody();
    int TypedNumber(int id) const;
    const IcmpMessageLayout* TypedLayout() const;

    bool m_icmpv6;
};
