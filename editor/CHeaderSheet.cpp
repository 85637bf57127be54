#include "CHeaderSheet.h"

#include "LayerPages.h"

CHeaderSheet::CHeaderSheet(CHeaders& headers, QWidget* parent)
    : PropertySheet(parent), m_pages(MakeRecordPages(headers)) {
    SetTitle("フレーム定義");
    for (const std::unique_ptr<PropertyPage>& page : m_pages)
        AddPage(*page);
}
