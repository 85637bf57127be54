#include "PropertySheet.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "Controls.h"
#include "HelpWindow.h"
#include "PropertyPage.h"
#include "WhatsThisKey.h"
#include "resource.h"

// The sheet's window for one showing. The tab bar never changes tabs by
// itself: every mouse click, key and wheel turn that would change them is
// taken here and goes through PropertySheet::SetActivePage.
class PropertySheetDialog : public QDialog {
public:
    PropertySheetDialog(PropertySheet& sheet, QWidget* parent)
        : QDialog(parent), m_sheet(sheet), m_tabs(new QTabWidget(this)) {
        auto* buttons = new QDialogButtonBox(
            QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
        const struct {
            QDialogButtonBox::StandardButton button;
            int id;
            const char* whatsThis;
        } named[] = {
            {QDialogButtonBox::Ok, IDOK,
             QT_TRANSLATE_NOOP("PropertySheet",
                               "今のタブの値を取り込み、全タブの値を確かめてから閉じます。")},
            {QDialogButtonBox::Cancel, IDCANCEL,
             QT_TRANSLATE_NOOP("PropertySheet", "今のタブで変えた値を捨てて閉じます。")},
            {QDialogButtonBox::Help, IDHELP,
             QT_TRANSLATE_NOOP("PropertySheet", "今のタブのヘルプを開きます。")},
        };
        for (const auto& [button, id, whatsThis] : named) {
            buttons->button(button)->setObjectName(ControlName(id));
            buttons->button(button)->setWhatsThis(
                QCoreApplication::translate("PropertySheet", whatsThis));
        }
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { m_sheet.Help(); });
        connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
                [this] { m_sheet.Help(); });
        AddWhatsThisKey(*this);

        // Every tab stays in sight: the sheet widens for its captions
        // rather than hiding some behind scroll arrows.
        m_tabs->setUsesScrollButtons(false);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_tabs);
        layout->addWidget(buttons);
        m_tabs->tabBar()->installEventFilter(this);
        m_tabs->installEventFilter(this);
    }

    QTabWidget& Tabs() { return *m_tabs; }

    void accept() override {
        if (m_sheet.Confirm())
            QDialog::accept();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const int target = ChosenTab(watched, event);
        if (target < 0)
            return QDialog::eventFilter(watched, event);
        m_sheet.SetActivePage(target);
        return true;
    }

private:
    // The tab the event would choose, or -1 if it chooses none.
    int ChosenTab(QObject* watched, QEvent* event) const {
        const int current = m_tabs->currentIndex();
        const int count = m_tabs->count();
        QTabBar* tabBar = m_tabs->tabBar();
        if (watched == tabBar) {
            switch (event->type()) {
                case QEvent::MouseButtonPress:
                case QEvent::MouseButtonDblClick: {
                    auto* mouse = static_cast<QMouseEvent*>(event);
                    if (mouse->button() != Qt::LeftButton)
                        return -1;
                    return tabBar->tabAt(mouse->position().toPoint());
                }
                case QEvent::KeyPress: {
                    const int key = static_cast<QKeyEvent*>(event)->key();
                    if (key == Qt::Key_Left)
                        return std::max(current - 1, 0);
                    if (key == Qt::Key_Right)
                        return std::min(current + 1, count - 1);
                    return -1;
                }
                case QEvent::Wheel:
                    return current;
                default:
                    return -1;
            }
        }
        if (watched == m_tabs && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!(key->modifiers() & Qt::ControlModifier))
                return -1;
            switch (key->key()) {
                case Qt::Key_Tab:
                case Qt::Key_PageDown:
                    return (current + 1) % count;
                case Qt::Key_Backtab:
                case Qt::Key_PageUp:
                    return (current + count - 1) % count;
                default:
                    return -1;
            }
        }
        return -1;
    }

    PropertySheet& m_sheet;
    QTabWidget* m_tabs;
};

void PropertySheet::AddPage(PropertyPage& page) {
    page.m_sheet = this;
    m_pages.push_back(&page);
}

int PropertySheet::DoModal() {
    PropertySheetDialog dialog(*this, m_parent ? m_parent : QApplication::activeWindow());
    dialog.setWindowTitle(m_title);
    m_dialog = &dialog;
    m_tabs = &dialog.Tabs();
    for (PropertyPage* page : m_pages)
        m_tabs->addTab(new QWidget, page->GetCaption());
    Activate(0);
    const int result = dialog.exec();
    m_tabs = nullptr;
    return result;
}

int PropertySheet::GetActiveIndex() const {
    return m_tabs ? m_tabs->currentIndex() : -1;
}

bool PropertySheet::SetActivePage(int index) {
    if (index == GetActiveIndex())
        return true;
    if (!m_pages[GetActiveIndex()]->UpdateData(true))
        return false;
    Activate(index);
    return true;
}

void PropertySheet::Activate(int index) {
    PropertyPage& page = *m_pages[index];
    if (page.GetWidget())
        page.UpdateData(false);
    else
        page.Create(*m_tabs->widget(index));
    m_tabs->setCurrentIndex(index);
}

void PropertySheet::Show(const PropertyPage& page) {
    const auto found = std::find(m_pages.begin(), m_pages.end(), &page);
    const int index = static_cast<int>(found - m_pages.begin());
    if (m_tabs && found != m_pages.end() && index != GetActiveIndex())
        Activate(index);
}

bool PropertySheet::Confirm() {
    if (!m_pages[GetActiveIndex()]->UpdateData(true))
        return false;
    for (PropertyPage* page : m_pages) {
        if (page->GetWidget() && !page->OnApply()) {
            // Where the refused value can be corrected.
            Show(*page);
            return false;
        }
    }
    return true;
}

void PropertySheet::Help() const {
    ShowHelp(m_pages[GetActiveIndex()]->GetHelpTopic());
}
