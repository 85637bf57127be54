#include "SheetDriver.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cstdlib>

#include "ModalSheetScript.h"
#include "SpinButton.h"

int SheetDriver::Show(const std::function<void()>& script) {
    CHeaderSheet sheet(definition, networkLayer, transportLayer);
    m_sheet = &sheet;
    const int result = RunModalSheet(sheet, script);
    m_sheet = nullptr;
    return result;
}

QDialog& SheetDriver::Window() const {
    return *m_sheet->GetWindow();
}

int SheetDriver::CurrentTab() const {
    return Window().findChild<QTabBar*>()->currentIndex();
}

QString SheetDriver::CurrentCaption() const {
    return Window().findChild<QTabBar*>()->tabText(CurrentTab());
}

QWidget& SheetDriver::CurrentPage() const {
    return *Window().findChild<QTabWidget*>()->currentWidget();
}

void SheetDriver::ChooseTab(const QString& caption) {
    QTabBar& tabs = *Window().findChild<QTabBar*>();
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.tabText(i) == caption) {
            QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(i).center());
            return;
        }
    }
    qFatal("no tab %s", qPrintable(caption));
}

void SheetDriver::LeavePage() {
    ChooseTab(CurrentCaption() == "MAC" ? "IP" : "MAC");
}

void SheetDriver::Press(int button) {
    QTest::mouseClick(FindControl<QPushButton>(Window(), button), Qt::LeftButton);
}

QString SheetDriver::Text(int id) const {
    if (auto* multiLine = FindControl<QPlainTextEdit>(CurrentPage(), id))
        return multiLine->toPlainText();
    return Get(id).text();
}

void SheetDriver::Type(int id, const QString& text) {
    auto& control = Get<QWidget>(id);
    control.setFocus(Qt::MouseFocusReason);
    // An IP address control hands the focus to its first field; a dot moves
    // it on to the next field with its text selected.
    QWidget* focus = Window().focusWidget();
    if (focus != &control && !control.isAncestorOf(focus)) {
        ADD_FAILURE() << "control " << id << " takes no focus";
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(focus))
        edit->selectAll();
    else if (auto* multiLine = qobject_cast<QPlainTextEdit*>(focus))
        multiLine->selectAll();
    for (QChar key : text)
        QTest::keyClick(Window().focusWidget(), key.toLatin1());
}

void SheetDriver::Click(int id) {
    auto& button = Get<QAbstractButton>(id);
    // On the indicator of a check box or radio button, whatever its width.
    const int middle = button.height() / 2;
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(middle, middle));
}

void SheetDriver::ClickArrow(int spinId, int steps) {
    auto* arrow = Get<SpinButton>(spinId).findChild<QWidget*>(steps > 0 ? "up" : "down");
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::mouseClick(arrow, Qt::LeftButton);
}
