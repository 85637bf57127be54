#pragma once

#include <QDialog>  // GetWindow() converts a QPointer<QDialog>

#include <memory>
#include <vector>

#include "PropertyPage.h"
#include "PropertySheet.h"

class FrameDefinition;

// The frame definition editor: one tab per record of a definition's
// CHeaders, in the records' order, whatever layers are chosen, then the
// variations; a page whose texts follow the network layer (ICMP) takes the
// one chosen, and the variations name the fields of the layers chosen. DoModal shows it with OK,
// Cancel and Help, starting on "MAC" every time. The records are edited in
// place and stay as the showing left them, OK or not.
class CHeaderSheet : public PropertySheet {
public:
    CHeaderSheet(FrameDefinition& definition, int networkLayer, int transportLayer,
                 QWidget* parent = nullptr);
    CHeaderSheet(const CHeaderSheet&) = delete;
    CHeaderSheet& operator=(const CHeaderSheet&) = delete;

private:
    std::vector<std::unique_ptr<PropertyPage>> m_pages;
};
