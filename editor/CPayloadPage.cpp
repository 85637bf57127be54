#include "CPayloadPage.h"

#include "FixedPitchFont.h"
#include "Layers.h"
#include "PageMessageSink.h"
#include "resource.h"
#include "ui_PagePayload.h"

CPayloadPage::CPayloadPage(CPayload& record)
    : RecordPage(record, "PAYLOAD", "index.html#payload", SetupForm<Ui::PagePayload>) {}

bool CPayloadPage::OnApply() {
    PageMessageSink sink(*this);
    return m_record.OnApply(sink);
}

void CPayloadPage::OnInitDialog() {
    // The payload bytes stay as they are until the sheet is confirmed.
    RecordPage::OnInitDialog();
    SetRange(IDC_PAYLOAD_LENGTH_SPIN, 0, kLargestPayloadLength);
    EnableForDataEntry(m_record.m_dataEntry);
    // So that hexadecimal columns line up.
    GetControl(IDC_PAYLOAD_DATA)->setFont(FixedPitchFont());

    OnClick(IDC_PAYLOAD_DATA_ENTRY, [this] { OnDataEntry(); });
}

void CPayloadPage::DoDataExchange(DataExchange& dx) {
    dx.Text(IDC_PAYLOAD_LENGTH, m_record.m_length);
    dx.Check(IDC_PAYLOAD_DATA_ENTRY, m_record.m_dataEntry);
    dx.Text(IDC_PAYLOAD_DATA, m_record.m_data);
}

void CPayloadPage::EnableForDataEntry(int dataEntry) const {
    Enable({IDC_PAYLOAD_LENGTH}, dataEntry == 0);
    Enable({IDC_PAYLOAD_DATA}, dataEntry != 0);
}
