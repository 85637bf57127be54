#include "CHeaderSheet.h"

#include <QCoreApplication>

#include "LayerPages.h"

CHeaderSheet::CHeaderSheet(CHeaders& headers, int networkLayer, QWidget* parent)
    : PropertySheet(parent), m_pages(MakeRecordPages(headers, networkLayer)) {
    SetTitle(QCoreApplication::translate("CHeaderSheet", "フレーム定義"));
    for (const std::unique_ptr<PropertyPage>& page : m_pages)
        AddPage(*page);
}
