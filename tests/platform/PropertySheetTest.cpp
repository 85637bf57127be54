#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "HelpWindow.h"
#include "MessageBoxAnswerer.h"
#include "ModalSheetScript.h"
#include "PropertyPage.h"
#include "PropertySheet.h"
#include "SpinButton.h"
#include "resource.h"
#include "ui_TestPage.h"

namespace {

enum { kText = 1001, kOctet = 1002, kNumber = 1003, kFlag = 1004, kSpin = 1057 };

struct Record {
    std::string text = "one";
    std::string octet = "0a";
    int number = 1;
    int flag = 0;
};

class TestPage : public PropertyPage {
public:
    TestPage(const QString& caption, Record& record) : PropertyPage(caption), m_record(record) {}

    QString GetHelpTopic() const override { return "topic.html#second"; }
    bool OnApply() override {
        ++applied;
        return !refuseApply;
    }

    int initialized = 0;
    int applied = 0;
    bool refuseApply = false;

protected:
    void SetupUi(QWidget& page) override { m_ui.setupUi(&page); }
    void OnInitDialog() override {
        PropertyPage::OnInitDialog();
        FindControl<SpinButton>(*GetWidget(), kSpin)->SetRange(0, 15);
        ++initialized;
    }
    void DoDataExchange(DataExchange& dx) override {
        dx.Text(kText, m_record.text);
        dx.Text(kOctet, m_record.octet, 2);
        dx.Int(kNumber, m_record.number);
        dx.Check(kFlag, m_record.flag);
    }

private:
    Record& m_record;
    Ui::TestPage m_ui;
};

class PropertySheetTest : public ::testing::Test {
protected:
    PropertySheetTest() {
        for (TestPage& page : pages)
            sheet.AddPage(page);
        sheet.SetTitle("フレーム定義");
    }

    int Show(const std::function<void()>& script) { return RunModalSheet(sheet, script); }

    QDialog& Window() { return *sheet.GetWindow(); }

    void ClickTab(int index) {
        auto* tabs = Window().findChild<QTabBar*>();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    void Press(int button) {
        QTest::mouseClick(FindControl<QPushButton>(Window(), button), Qt::LeftButton);
    }

    template <class Control = QLineEdit>
    Control& Get(int page, int id) {
        return *pages[page].GetControl<Control>(id);
    }

    void Type(int page, int id, const char* text) {
        Get(page, id).selectAll();
        QTest::keyClicks(&Get(page, id), text);
    }

    std::array<Record, 3> records;
    std::array<TestPage, 3> pages{TestPage("MAC", records[0]), TestPage("IP", records[1]),
                                  TestPage("IPv6", records[2])};
    PropertySheet sheet;
    MessageBoxAnswerer boxes;
};

TEST_F(PropertySheetTest, OpensOnTheFirstTabAndCreatesEachPageWhenFirstChosen) {
    Show([&] {
        EXPECT_EQ(Window().windowTitle(), "フレーム定義");
        EXPECT_EQ(Window().findChild<QTabBar*>()->tabText(1), "IP");
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(Get(0, kText).text(), "one");
        EXPECT_EQ(pages[1].GetWidget(), nullptr);
        EXPECT_EQ(pages[2].GetWidget(), nullptr);
        ClickTab(2);
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        EXPECT_NE(pages[2].GetWidget(), nullptr);
        EXPECT_EQ(pages[1].GetWidget(), nullptr);
        Press(IDCANCEL);
    });
    for (const TestPage& page : pages)
        EXPECT_EQ(page.GetWidget(), nullptr);

    Show([&] {
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(pages[2].GetWidget(), nullptr);
        Press(IDCANCEL);
    });
    EXPECT_EQ(pages[0].initialized, 2);
    EXPECT_EQ(pages[1].initialized, 0);
    EXPECT_EQ(pages[2].initialized, 1);
}

TEST_F(PropertySheetTest, LeavingAPageReadsItAndStopsAtTheFirstBadValue) {
    Show([&] {
        Type(0, kText, "typed");
        Type(0, kNumber, "x");
        ClickTab(1);
        EXPECT_EQ(boxes.Texts(), QStringList{"Please enter an integer."});
        EXPECT_EQ(boxes.Boxes()[0].owner, &Window());
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(Window().findChild<QTabBar*>()->currentIndex(), 0);
        EXPECT_EQ(Window().focusWidget(), &Get(0, kNumber));
        EXPECT_EQ(pages[1].GetWidget(), nullptr);
        EXPECT_EQ(records[0].text, "typed");  // read before the refused value
        EXPECT_EQ(records[0].number, 1);

        // The keyboard goes through the same rule.
        QTest::keyClick(&Get(0, kNumber), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(boxes.Texts().size(), 2);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);

        Type(0, kNumber, "7");
        QTest::keyClick(&Get(0, kNumber), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(records[0].number, 7);
        Press(IDCANCEL);
    });
}

TEST_F(PropertySheetTest, ReturningToAPageRefillsIt) {
    Show([&] {
        ClickTab(1);
        records[0].text = "changed meanwhile";
        ClickTab(0);
        EXPECT_EQ(Get(0, kText).text(), "changed meanwhile");
        EXPECT_EQ(pages[0].initialized, 1);
        Press(IDCANCEL);
    });
}

TEST_F(PropertySheetTest, OkReadsTheCurrentPageAndConfirmsTheCreatedPagesOnly) {
    const int result = Show([&] {
        ClickTab(2);
        Type(2, kOctet, "FF");
        auto& flag = Get<QCheckBox>(2, kFlag);
        QTest::mouseClick(&flag, Qt::LeftButton, {}, QPoint(flag.height() / 2, flag.height() / 2));
        QTest::mouseClick(Get<SpinButton>(2, kSpin).findChild<QWidget*>("up"), Qt::LeftButton);
        Press(IDOK);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(records[2].octet, "ff");
    EXPECT_EQ(records[2].flag, 1);
    EXPECT_EQ(records[2].number, 2);
    EXPECT_EQ(pages[0].applied, 1);
    EXPECT_EQ(pages[1].applied, 0);
    EXPECT_EQ(pages[2].applied, 1);
}

TEST_F(PropertySheetTest, EnterInAnEditPressesOk) {
    const int result = Show([&] {
        Type(0, kText, "entered");
        QTest::keyClick(&Get(0, kText), Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(records[0].text, "entered");
}

TEST_F(PropertySheetTest, ARefusedValueOrConfirmationKeepsTheSheetOpen) {
    pages[0].refuseApply = true;
    const int result = Show([&] {
        ClickTab(1);
        Type(1, kNumber, "x");
        Press(IDOK);
        EXPECT_EQ(boxes.Texts(), QStringList{"Please enter an integer."});
        EXPECT_EQ(pages[0].applied, 0);

        Type(1, kNumber, "5");
        Press(IDOK);
        ASSERT_TRUE(Window().isVisible());
        // The page that refused is shown, without its tab being read again.
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(Window().findChild<QTabBar*>()->currentIndex(), 0);
        EXPECT_EQ(pages[0].applied, 1);
        EXPECT_EQ(pages[0].initialized, 1);

        pages[0].refuseApply = false;
        Press(IDOK);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(records[1].number, 5);
}

TEST_F(PropertySheetTest, ClosingWithoutOkKeepsWhatLeavingTabsWrote) {
    const std::pair<const char*, std::function<void(QDialog&)>> closings[] = {
        {"Cancel", [&](QDialog&) { Press(IDCANCEL); }},
        {"Esc", [&](QDialog& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"close box", [&](QDialog& window) { window.close(); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        records = {};
        const int result = Show([&] {
            Type(0, kText, "left behind");
            ClickTab(1);
            Type(1, kText, "never read");
            close(Window());
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(records[0].text, "left behind");
        EXPECT_EQ(records[1].text, "one");
        EXPECT_EQ(pages[1].applied, 0);
    }
}

TEST_F(PropertySheetTest, HelpOpensTheCurrentPagesTopicInAWindowTheSheetDoesNotBlock) {
    Show([&] {
        ClickTab(1);
        Press(IDHELP);
        HelpWindow* help = HelpWindow::GetCurrent();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->GetBrowser().source(), QUrl("qrc:/help/topic.html#second"));
        EXPECT_EQ(help->parentWidget(), &Window());
        delete help;
        ASSERT_EQ(HelpWindow::GetCurrent(), nullptr);
        Window().activateWindow();  // F1 works in the active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
        QTest::keyClick(&Get(1, kText), Qt::Key_F1);
        EXPECT_NE(HelpWindow::GetCurrent(), nullptr);
        Press(IDCANCEL);
    });
    EXPECT_EQ(HelpWindow::GetCurrent(), nullptr);  // went with the sheet
}

}  // namespace
