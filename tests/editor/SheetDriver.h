#pragma once

#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "CHeaderSheet.h"
#include "CHeaders.h"
#include "Controls.h"
#include "FrameDefinition.h"

class QAbstractButton;
class QDialog;

// Failed expectations show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Drives the header sheet over its own records as a user would: tabs chosen
// by clicking their captions, controls of the current page found by number,
// typed into and clicked.
class SheetDriver : public ::testing::Test {
protected:
    // Shows the sheet modally and runs script in it; a script that leaves the
    // sheet open fails and closes it, so that no test waits for ever.
    int Show(const std::function<void()>& script);

    QDialog& Window() const;
    int CurrentTab() const;
    QString CurrentCaption() const;
    void ChooseTab(const QString& caption);
    // Another tab than the current one, to leave a page.
    void LeavePage();
    // OK, Cancel or Help.
    void Press(int button);

    // A control of the current page by its number.
    template <class Control = QLineEdit>
    Control& Get(int id) const {
        auto* control = FindControl<Control>(CurrentPage(), id);
        if (!control)
            qFatal("no control %d of that kind on %s", id, qPrintable(CurrentCaption()));
        return *control;
    }
    // The text of an edit or multi-line edit.
    QString Text(int id) const;
    // Replaces the text of an edit or IP address control, key by key.
    void Type(int id, const QString& text);
    // A click on a check box, radio button or push button.
    void Click(int id);
    // A click on the up (steps > 0) or down arrow of a spin button, |steps| times.
    void ClickArrow(int spinId, int steps);

    FrameDefinition definition;
    CHeaders& headers = definition.m_headers;
    // The layers the sheet is shown for.
    int networkLayer = Ipv4;
    int transportLayer = Udp;

private:
    QWidget& CurrentPage() const;

    CHeaderSheet* m_sheet = nullptr;
};
