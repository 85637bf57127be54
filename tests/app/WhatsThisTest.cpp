// What's This in every window: Shift+F1 enters the mode in each dialog as in
// the main window, and every button there answers with a text.
#include <QAbstractButton>
#include <QStatusBar>
#include <QTest>
#include <QWhatsThis>

#include <gtest/gtest.h>

#include <memory>

#include "AppTestSupport.h"
#include "EveryDialog.h"
#include "ModalScript.h"
#include "resource.h"

namespace {

// The text a click in What's This mode shows: the widget's own, or else that
// of the nearest widget around it (the arrows of a spin button answer for it).
QString ShownWhatsThis(const QWidget& widget, const QWidget& window) {
    for (const QWidget* w = &widget; w != nullptr && w != &window; w = w->parentWidget()) {
        if (!w->whatsThis().trimmed().isEmpty())
            return w->whatsThis();
    }
    return {};
}

// Shift+F1 enters the mode in window, and no button of it is left without a text.
void ExpectWhatsThisEverywhere(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    QWhatsThis::leaveWhatsThisMode();

    int buttons = 0;
    QStringList silent;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window))
            continue;
        ++buttons;
        if (ShownWhatsThis(*button, window).isEmpty())
            silent.append(button->objectName() + " " + button->text());
    }
    EXPECT_GT(buttons, 0);
    EXPECT_TRUE(silent.isEmpty()) << silent.join(", ").toStdString();
}

TEST(WhatsThis, WorksInEveryWindowAndEveryButtonHasAText) {
    MainWindowFixture main;
    const EveryDialog dialogs(main);
    for (const auto& dialog : dialogs.Dialogs()) {
        SCOPED_TRACE(dialog.name);
        const std::unique_ptr<QWidget> window = dialog.make();
        window->show();
        ExpectWhatsThisEverywhere(*window);
    }
    {
        SCOPED_TRACE("header sheet");
        InNextModal<QDialog>([](QDialog& sheet) {
            ExpectWhatsThisEverywhere(sheet);
            sheet.reject();
        });
        main.Trigger(ID_FRAME_DEFINITION);
    }
    {
        SCOPED_TRACE("main window");
        ExpectWhatsThisEverywhere(main.Frame());
        // Its toolbar's buttons, the MAC block of the frame's layers and the
        // status bar say what they are too.
        EXPECT_FALSE(main.View().findChild<QWidget*>("macBlock")->whatsThis().isEmpty());
        const QList<QLabel*> status = main.Frame().statusBar()->findChildren<QLabel*>();
        ASSERT_FALSE(status.isEmpty());
        for (const QLabel* label : status)
            EXPECT_FALSE(label->whatsThis().isEmpty());
    }
}

}  // namespace
