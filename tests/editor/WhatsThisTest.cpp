// Every control of the main form and of the header sheet's pages answers in
// What's This mode (Shift+F1) with a text of its own.
#include <QApplication>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWhatsThis>

#include <gtest/gtest.h>

#include "EditorPage.h"
#include "SheetDriver.h"
#include "resource.h"
#include "ui_MainForm.h"
#include "ui_PageARP.h"
#include "ui_PageICMP.h"
#include "ui_PageIGMP.h"
#include "ui_PageIP.h"
#include "ui_PageIP6.h"
#include "ui_PageMac.h"
#include "ui_PagePayload.h"
#include "ui_PageTCP.h"
#include "ui_PageUDP.h"

namespace {

bool IsNumbered(const QWidget& widget) {
    static const QRegularExpression numbered("^id\\d+$");
    return numbered.match(widget.objectName()).hasMatch();
}

// A numbered tab widget holds controls of its own: only its tab bar and
// the bar's buttons answer through it.
bool InsideNumbered(const QWidget& widget, const QWidget& form) {
    bool inTabBar = qobject_cast<const QTabBar*>(&widget) != nullptr;
    for (const QWidget* parent = widget.parentWidget(); parent && parent != &form;
         parent = parent->parentWidget()) {
        inTabBar = inTabBar || qobject_cast<const QTabBar*>(parent) != nullptr;
        if (IsNumbered(*parent) && (inTabBar || qobject_cast<const QTabWidget*>(parent) == nullptr))
            return true;
    }
    return false;
}

struct Form {
    const char* name;
    FormSetup setup;
};

TEST(WhatsThis, EveryControlOfTheMainFormAndOfEveryPageHasAText) {
    const Form forms[] = {
        {"MainForm", SetupForm<Ui::MainForm>}, {"PageMac", SetupForm<Ui::PageMac>},
        {"PageIP", SetupForm<Ui::PageIP>},     {"PageIP6", SetupForm<Ui::PageIP6>},
        {"PageUDP", SetupForm<Ui::PageUDP>},   {"PageTCP", SetupForm<Ui::PageTCP>},
        {"PageICMP", SetupForm<Ui::PageICMP>}, {"PageIGMP", SetupForm<Ui::PageIGMP>},
        {"PageARP", SetupForm<Ui::PageARP>},   {"PagePayload", SetupForm<Ui::PagePayload>},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        QWidget widget;
        form.setup(widget);
        // A control: a numbered one, or anything else that takes the focus;
        // the parts of a composite control (address fields, arrows) answer
        // through it.
        int controls = 0;
        QStringList silent;
        for (const QWidget* child : widget.findChildren<QWidget*>()) {
            if (InsideNumbered(*child, widget))
                continue;
            if (!IsNumbered(*child) && child->focusPolicy() == Qt::NoFocus)
                continue;
            ++controls;
            if (child->whatsThis().trimmed().isEmpty())
                silent.append(child->objectName());
        }
        EXPECT_GT(controls, 3);
        EXPECT_EQ(silent, QStringList());
    }
}

class WhatsThisMode : public SheetDriver {};

TEST_F(WhatsThisMode, ShiftF1InTheSheetThenAClickShowsTheControlsText) {
    Show([&] {
        ChooseTab("IP");
        Window().activateWindow();  // shortcuts work in the active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
        QTest::keyClick(&Get(IDC_IP_TTL), Qt::Key_F1, Qt::ShiftModifier);
        ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
        // Disabled while "自動" is ticked, it still answers.
        QWidget& checksum = Get<QWidget>(IDC_IP_CHECKSUM);
        ASSERT_FALSE(checksum.isEnabled());
        QTest::mouseClick(&checksum, Qt::LeftButton);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isVisible());
        QWhatsThis::hideText();
        EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
        Press(IDCANCEL);
    });
}

}  // namespace
