#pragma once

#include <QDialog>  // GetWindow() converts a QPointer<QDialog>

#include "CHeaderARPPage.h"
#include "CHeaderICMPPage.h"
#include "CHeaderIGMPPage.h"
#include "CHeaderIP6Page.h"
#include "CHeaderIPPage.h"
#include "CHeaderMacPage.h"
#include "CHeaderTCPPage.h"
#include "CHeaderUDPPage.h"
#include "CHeaders.h"
#include "CPayloadPage.h"
#include "PropertySheet.h"

// The frame definition editor: one tab per record of a CHeaders, in the
// records' order, whatever layers are chosen. DoModal shows it with OK,
// Cancel and Help, starting on "MAC" every time. The records are edited in
// place and stay as the showing left them, OK or not.
class CHeaderSheet : public PropertySheet {
public:
    explicit CHeaderSheet(CHeaders& headers, QWidget* parent = nullptr);
    CHeaderSheet(const CHeaderSheet&) = delete;
    CHeaderSheet& operator=(const CHeaderSheet&) = delete;

private:
    CHeaderMacPage m_macPage;
    CHeaderIPPage m_ipPage;
    CHeaderIP6Page m_ip6Page;
    CHeaderUDPPage m_udpPage;
    CHeaderTCPPage m_tcpPage;
    CHeaderICMPPage m_icmpPage;
    CHeaderIGMPPage m_igmpPage;
    CHeaderARPPage m_arpPage;
    CPayloadPage m_payloadPage;
};
