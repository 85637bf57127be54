#pragma once

#include "DataExchange.h"
#include "EditorPage.h"
#include "resource.h"

// The rows the UDP and TCP pages share, with the same numbers: a base port as
// text and beside it a signed per-frame increment with arrows, for the source
// and the destination.
template <class Record>
class PortPage : public RecordPage<Record> {
protected:
    using RecordPage<Record>::RecordPage;

    void ExchangePorts(DataExchange& dx) {
        dx.Text(IDC_SRC_PORT, this->m_record.m_srcPort);
        dx.Int(IDC_SRC_PORT_INCREMENT, this->m_record.m_srcIncrement);
        dx.Text(IDC_DST_PORT, this->m_record.m_dstPort);
        dx.Int(IDC_DST_PORT_INCREMENT, this->m_record.m_dstIncrement);
    }

    void OnInitDialog() override {
        RecordPage<Record>::OnInitDialog();
        // A typed negative or larger increment is still taken.
        this->SetRange(IDC_SRC_PORT_SPIN, 0, 65535);
        this->SetRange(IDC_DST_PORT_SPIN, 0, 65535);
    }
};
