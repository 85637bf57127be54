#include "PropertyPage.h"

#include "PropertySheet.h"

void PropertyPage::Create(QWidget& page) {
    m_widget = &page;
    SetupUi(page);
    // Pages laid out by hand have no size hint: keep the size of their form.
    page.setMinimumSize(page.size());
    OnInitDialog();
}

void PropertyPage::ShowPage() const {
    if (m_sheet)
        m_sheet->Show(*this);
}
