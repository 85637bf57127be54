#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "ContextMenuPaste.h"
#include "Controls.h"
#include "EditValidator.h"
#include "IpAddressEdit.h"
#include "LowerCaseTextEdit.h"
#include "NumberEdit.h"
#include "OctetEdit.h"
#include "SpinButton.h"

namespace {

// Types into whichever widget has the focus, key by key, as a user would.
void Type(const QString& keys) {
    for (QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

// A shown, active window holding the widgets a test adds.
class Window : public QWidget {
public:
    Window() { new QVBoxLayout(this); }

    template <class Control>
    Control* Add() {
        auto* control = new Control(this);
        layout()->addWidget(control);
        return control;
    }

    bool Show() {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }
};

TEST(OctetEdit, ShowsLowerCaseAndTakesTwoCharacters) {
    OctetEdit edit;
    QTest::keyClicks(&edit, "FFA");
    EXPECT_EQ(edit.text(), "ff");
    edit.setText("0A");
    EXPECT_EQ(edit.text(), "0a");
}

TEST(NumberEdit, TakesDigitsOnly) {
    NumberEdit edit;
    QTest::keyClicks(&edit, "1a-2 3.");
    EXPECT_EQ(edit.text(), "123");
}

TEST(LimitText, LimitsTypingButKeepsALongerTextAlreadyThere) {
    // So that reading it can still refuse it with its message.
    QLineEdit plain;
    plain.setText("abcd");
    LimitText(plain, 3);
    EXPECT_EQ(plain.text(), "abcd");
    plain.clear();
    QTest::keyClicks(&plain, "wxyz");
    EXPECT_EQ(plain.text(), "wxy");

    NumberEdit number;  // keeps its own rule
    LimitText(number, 2);
    QTest::keyClicks(&number, "1x234");
    EXPECT_EQ(number.text(), "12");
}

TEST(LowerCaseTextEdit, LowersTypedPastedAndSetText) {
    LowerCaseTextEdit edit;
    QTest::keyClicks(&edit, "AB");
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClicks(&edit, "Cd");
    EXPECT_EQ(edit.toPlainText(), "ab\ncd");
    QApplication::clipboard()->setText(" EF");
    edit.paste();
    EXPECT_EQ(edit.toPlainText(), "ab\ncd ef");
    edit.setPlainText("0A\n0B");
    EXPECT_EQ(edit.toPlainText(), "0a\n0b");
}

TEST(LowerCaseTextEdit, UndoesATypedLetterInOneStep) {
    LowerCaseTextEdit edit;
    edit.setPlainText("FF");
    QTest::keyClicks(&edit, "A");
    EXPECT_EQ(edit.toPlainText(), "aff");
    edit.undo();
    EXPECT_EQ(edit.toPlainText(), "ff");
}

struct SpinCase {
    int lower;
    int upper;
    const char* shown;
    int steps;
    const char* expected;
};

TEST(SpinButton, StepsTheBuddysNumberWithinItsRange) {
    const SpinCase cases[] = {
        {0, 7, "3", 1, "4"},
        {0, 7, "7", 1, "7"},
        {0, 7, "0", -1, "0"},
        {0, 15, "100", -1, "15"},  // a loaded value out of range comes back into it
        {0, 65535, " 12 ", -2, "10"},
        {0, 2147483647, "2147483647", 1, "2147483647"},
        {0, 2147483647, "2147483646", 1, "2147483647"},  // no thousands separators
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.shown);
        QWidget form;
        auto* buddy = new QLineEdit(&form);
        auto* spin = new SpinButton(&form);
        spin->SetBuddy(buddy);
        spin->SetRange(c.lower, c.upper);
        buddy->setText(c.shown);
        auto* arrow = spin->findChild<QToolButton*>(c.steps > 0 ? "up" : "down");
        for (int i = 0; i < std::abs(c.steps); ++i)
            QTest::mouseClick(arrow, Qt::LeftButton);
        EXPECT_EQ(buddy->text(), c.expected);
    }
}

TEST(SpinButton, StepsFromItsLastNumberWhenTheBuddyShowsNone) {
    QLineEdit buddy;
    SpinButton spin;
    spin.SetBuddy(&buddy);
    spin.SetRange(0, 9);
    spin.Step(3);
    buddy.setText("x");
    spin.Step(1);
    EXPECT_EQ(buddy.text(), "4");
}

TEST(SpinButton, ArrowKeysInAReadOnlyBuddyNamedBeforeItExists) {
    // As a .ui file may list the spin button before its buddy.
    constexpr int kBuddy = 1123;
    Window window;
    auto* spin = window.Add<SpinButton>();
    spin->setProperty("buddy", ControlName(kBuddy));
    spin->SetRange(0, 1);
    auto* buddy = window.Add<QLineEdit>();
    buddy->setObjectName(ControlName(kBuddy));
    buddy->setReadOnly(true);
    buddy->setText("0");
    ASSERT_TRUE(window.Show());

    QTest::keyClick(buddy, Qt::Key_Up);
    EXPECT_EQ(buddy->text(), "1");
    QTest::keyClick(buddy, Qt::Key_Up);
    EXPECT_EQ(buddy->text(), "1");
    QTest::keyClick(buddy, Qt::Key_Down);
    EXPECT_EQ(buddy->text(), "0");
    QTest::keyClicks(buddy, "5");
    EXPECT_EQ(buddy->text(), "0");
}

// The arrows follow their buddy's enabling, also when the buddy is named in a
// .ui file and disabled before the arrows have found it.
TEST(SpinButton, ADisabledBuddysArrowsAreDisabledAndChangeNothing) {
    constexpr int kBuddy = 1123;
    Window window;
    auto* buddy = window.Add<QLineEdit>();
    buddy->setObjectName(ControlName(kBuddy));
    buddy->setText("3");
    buddy->setEnabled(false);
    auto* spin = window.Add<SpinButton>();
    spin->setProperty("buddy", ControlName(kBuddy));
    spin->SetRange(0, 7);
    ASSERT_TRUE(window.Show());
    auto* up = spin->findChild<QToolButton*>("up");

    EXPECT_FALSE(spin->isEnabled());
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(buddy->text(), "3");

    buddy->setEnabled(true);
    EXPECT_TRUE(spin->isEnabled());
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(buddy->text(), "4");

    buddy->setEnabled(false);
    EXPECT_FALSE(spin->isEnabled());
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(buddy->text(), "4");
}

QStringList Fields(const IpAddressEdit& control) {
    QStringList texts;
    for (const QLineEdit* field : control.findChildren<QLineEdit*>())
        texts.append(field->text());
    return texts;
}

TEST(IpAddressEdit, ShowsTheFirstOctetFromTheMostSignificantByte) {
    const std::pair<uint32_t, QStringList> cases[] = {
        {0x00000000, {"0", "0", "0", "0"}},
        {0xC0A8010A, {"192", "168", "1", "10"}},
        {0xFFFFFFFF, {"255", "255", "255", "255"}},
        {0x01020304, {"1", "2", "3", "4"}},
    };
    for (const auto& [address, fields] : cases) {
        IpAddressEdit control;
        control.SetAddress(address);
        EXPECT_EQ(Fields(control), fields);
        EXPECT_EQ(control.GetAddress(), address);
    }
}

TEST(IpAddressEdit, BlankFieldsCountAsZero) {
    IpAddressEdit control;
    EXPECT_EQ(control.GetAddress(), 0u);
    QList<QLineEdit*> fields = control.findChildren<QLineEdit*>();
    fields[0]->setText("10");
    fields[3]->setText("5");
    EXPECT_EQ(control.GetAddress(), 0x0A000005u);
}

struct TypingCase {
    const char* keys;
    uint32_t expected;
};

TEST(IpAddressEdit, TypingMovesOnAtADotOrAThirdDigit) {
    const TypingCase cases[] = {
        {"192.168.1.10", 0xC0A8010A}, {"255255255255", 0xFFFFFFFF},
        {"1.2.3.4.5", 0x0102032D},  // the last field takes what follows: 45
        {"256.1", 0x19010000},      // a field never exceeds 255: 25.1
        {"10...7", 0x0A070000},     // a dot in an empty field stays there
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.keys);
        Window window;
        auto* control = window.Add<IpAddressEdit>();
        ASSERT_TRUE(window.Show());
        control->setFocus();
        Type(c.keys);
        EXPECT_EQ(control->GetAddress(), c.expected);
    }
}

TEST(IpAddressEdit, BackspaceAtAFieldsStartGoesBack) {
    Window window;
    auto* control = window.Add<IpAddressEdit>();
    ASSERT_TRUE(window.Show());
    control->setFocus();
    Type("12.3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    Type("9");
    EXPECT_EQ(Fields(*control), (QStringList{"19", "", "", ""}));
}

}  // namespace

struct IpPasteCase {
    const char* clipboard;
    int field;  // the field the paste goes into
    QStringList expected;
};

TEST(IpAddressEdit, AWholeDottedAddressPastedIntoAnyFieldFillsAllFour) {
    const QStringList before{"10", "20", "30", "40"};
    const IpPasteCase cases[] = {
        {"192.0.2.1", 0, {"192", "0", "2", "1"}},
        {"198.51.100.7", 2, {"198", "51", "100", "7"}},
        {" 203.0.113.255\n", 3, {"203", "0", "113", "255"}},
        {"7", 1, {"10", "7", "30", "40"}},  // one field's number pastes as before
        // Not a whole address: nothing changes.
        {"192.0.2", 0, before},
        {"192.0.2.256", 0, before},
        {"192.0.2.1.5", 0, before},
        {"192.0.2.x", 0, before},
    };
    for (const bool fromMenu : {false, true}) {
        for (const IpPasteCase& c : cases) {
            SCOPED_TRACE(std::string(c.clipboard) + (fromMenu ? ", from the menu" : ", Ctrl+V"));
            Window window;
            auto* control = window.Add<IpAddressEdit>();
            control->SetAddress(0x0A141E28);
            ASSERT_TRUE(window.Show());
            QApplication::clipboard()->setText(c.clipboard);
            QLineEdit* field = control->findChildren<QLineEdit*>()[c.field];
            field->setFocus();
            field->selectAll();
            if (fromMenu)
                PasteFromContextMenu(*field);
            else
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(Fields(*control), c.expected);
        }
    }
}
