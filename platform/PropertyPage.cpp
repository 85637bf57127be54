#include "PropertyPage.h"

#include "PropertySheet.h"

void PropertyPage::Create(QWidget& page) {
    m_widget = &page;
    SetupUi(page);
    // Pages laid out by hand have no size hint: keep the size of their form.
    // A page with a layout gets at least the room its layout needs, so that
    // the sheet grows for it rather than squeezing its controls.
    page.setMinimumSize(page.size().expandedTo(page.minimumSizeHint()));
    OnInitDialog();
}

void PropertyPage::ShowPage() const {
    if (m_sheet)
        m_sheet->Show(*this);
}
