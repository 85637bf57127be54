#pragma once

#include "DataExchange.h"
#include "EditorPage.h"

// The rows the UDP and TCP pages share, with the same numbers: a base port as
// text and beside it a signed per-frame increment with arrows, for the source
// and the destination.
template <class Record>
class PortPage : public RecordPage<Record> {
public:
    enum PortControl {
        IDC_SRC_INCREMENT_SPIN = 1057,
        IDC_DST_INCREMENT_SPIN = 1058,
        IDC_SRC_PORT = 1100,
        IDC_DST_PORT = 1101,
        IDC_SRC_INCREMENT = 1102,
        IDC_DST_INCREMENT = 1103,
    };

protected:
    using RecordPage<Record>::RecordPage;

    void ExchangePorts(DataExchange& dx) {
        dx.Text(IDC_SRC_PORT, this->m_record.m_srcPort);
        dx.Int(IDC_SRC_INCREMENT, this->m_record.m_srcIncrement);
        dx.Text(IDC_DST_PORT, this->m_record.m_dstPort);
        dx.Int(IDC_DST_INCREMENT, this->m_record.m_dstIncrement);
    }

    void OnInitDialog() override {
        RecordPage<Record>::OnInitDialog();
        // A typed negative or larger increment is still taken.
        this->SetRange(IDC_SRC_INCREMENT_SPIN, 0, 65535);
        this->SetRange(IDC_DST_INCREMENT_SPIN, 0, 65535);
    }
};
