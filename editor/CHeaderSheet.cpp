#include "CHeaderSheet.h"

#include <QCoreApplication>

#include "LayerPages.h"

CHeaderSheet::CHeaderSheet(FrameDefinition& definition, int networkLayer, QWidget* parent)
    : PropertySheet(parent), m_pages(MakeRecordPages(definition, networkLayer)) {
    SetTitle(QCoreApplication::translate("CHeaderSheet", "フレーム定義"));
    for (const std::unique_ptr<PropertyPage>& page : m_pages)
        AddPage(*page);
}
