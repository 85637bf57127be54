#include "CHeaderSheet.h"

#include <QCoreApplication>

#include "CVariationPage.h"
#include "LayerPages.h"

CHeaderSheet::CHeaderSheet(FrameDefinition& definition, int networkLayer, int transportLayer,
                           QWidget* parent)
    : PropertySheet(parent), m_pages(MakeRecordPages(definition, networkLayer)) {
    SetTitle(QCoreApplication::translate("CHeaderSheet", "フレーム定義"));
    m_pages.push_back(std::make_unique<CVariationPage>(definition, networkLayer, transportLayer));
    for (const std::unique_ptr<PropertyPage>& page : m_pages)
        AddPage(*page);
}
