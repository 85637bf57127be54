#pragma once

#include "CPayload.h"
#include "EditorPage.h"

class FrameDefinition;

// The "PAYLOAD" tab (dialog 147): a number of zero bytes, or bytes typed as
// hexadecimal text. The only page that checks its contents on OK.
class CPayloadPage : public RecordPage<CPayload> {
public:
    // definition holds record; its headers bound the payload.
    CPayloadPage(CPayload& record, const FrameDefinition& definition);

    // Converts the texts into the payload bytes; a faulty text is reported
    // and keeps the sheet open.
    bool OnApply() override;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnDataEntry() { EnableForDataEntry(ToggleFlag(m_record.m_dataEntry)); }

    void EnableForDataEntry(int dataEntry) const;

    const FrameDefinition& m_definition;
};
