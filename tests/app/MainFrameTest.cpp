#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

#include "AppTestSupport.h"
#include "HelpWindow.h"
#include "LanguageChoice.h"
#include "MessageBoxAnswerer.h"
#include "resource.h"

namespace {

TEST(MainFrame, StartsUntitledShowingTheDefaults) {
    MainWindowFixture window;
    EXPECT_EQ(window.Frame().windowTitle(), "Quorvelin - Untitled");
    EXPECT_EQ(window.Control<QLineEdit>(IDC_FRAME_COUNT).text(), "1");
    EXPECT_EQ(window.Control<QLineEdit>(IDC_INTERVAL).text(), "1000");
    EXPECT_TRUE(window.Control<QRadioButton>(IDC_NETWORK_IP).isChecked());
    EXPECT_TRUE(window.Control<QRadioButton>(IDC_TRANSPORT_UDP).isChecked());
    EXPECT_EQ(window.Control<QLabel>(IDC_PROGRESS).text(), "送信停止中");
    EXPECT_TRUE(window.Control<QPushButton>(IDC_SEND).isDefault());
    EXPECT_FALSE(window.Control<QPushButton>(IDC_STOP).isDefault());
}

TEST(MainFrame, NetworkChoiceEnablesTheTransportsThatFollowIt) {
    struct EnablingCase {
        int network;
        int selectedTransport;
        bool transports[5];  // UDP, TCP, ICMP, IGMP, RAW
        bool payload;
        int transportAfter;
    };
    const EnablingCase cases[] = {
        {IDC_NETWORK_IP,
         IDC_TRANSPORT_IGMP,
         {true, true, true, true, true},
         true,
         IDC_TRANSPORT_IGMP},
        {IDC_NETWORK_IPV6,
         IDC_TRANSPORT_IGMP,
         {true, true, true, false, true},
         true,
         IDC_TRANSPORT_UDP},
        {IDC_NETWORK_IPV6,
         IDC_TRANSPORT_TCP,
         {true, true, true, false, true},
         true,
         IDC_TRANSPORT_TCP},
        {IDC_NETWORK_ARP,
         IDC_TRANSPORT_TCP,
         {false, false, false, false, false},
         false,
         IDC_TRANSPORT_TCP},
        {IDC_NETWORK_OTHER,
         IDC_TRANSPORT_RAW,
         {false, false, false, false, false},
         true,
         IDC_TRANSPORT_RAW},
    };
    const int transports[] = {IDC_TRANSPORT_UDP, IDC_TRANSPORT_TCP, IDC_TRANSPORT_ICMP,
                              IDC_TRANSPORT_IGMP, IDC_TRANSPORT_RAW};
    for (const EnablingCase& c : cases) {
        MainWindowFixture window;
        QTest::mouseClick(&window.Control<QRadioButton>(c.selectedTransport), Qt::LeftButton);
        QTest::mouseClick(&window.Control<QRadioButton>(c.network), Qt::LeftButton);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(window.Control(transports[i]).isEnabled(), c.transports[i])
                << "network " << c.network << " transport " << transports[i];
        }
        EXPECT_EQ(window.Control(IDC_PAYLOAD_LABEL).isEnabled(), c.payload) << c.network;
        EXPECT_TRUE(window.Control<QRadioButton>(c.transportAfter).isChecked()) << c.network;

        // Back to IP: everything is enabled again, whatever transport is selected.
        QTest::mouseClick(&window.Control<QRadioButton>(IDC_NETWORK_IP), Qt::LeftButton);
        for (int id : transports)
            EXPECT_TRUE(window.Control(id).isEnabled());
    }
}

TEST(MainFrame, IgmpLeavesNoPayloadAndRawBringsItBack) {
    MainWindowFixture window;
    QTest::mouseClick(&window.Control<QRadioButton>(IDC_TRANSPORT_IGMP), Qt::LeftButton);
    EXPECT_FALSE(window.Control(IDC_PAYLOAD_LABEL).isEnabled());
    QTest::mouseClick(&window.Control<QRadioButton>(IDC_TRANSPORT_RAW), Qt::LeftButton);
    EXPECT_TRUE(window.Control(IDC_PAYLOAD_LABEL).isEnabled());
}

// An echo request or reply the user left keeps its meaning over the other
// IP version; any other type stays as typed.
TEST(MainFrame, IcmpEchoFollowsTheIpVersionChosen) {
    const struct {
        const char* type;
        const char* overIpv6;
    } cases[] = {{"8", "128"}, {"0", "129"}, {"13", "13"}, {"135", "135"}};
    for (const auto& c : cases) {
        MainWindowFixture window;
        std::string& type = window.View().m_definition.m_headers.m_icmp.m_type;
        type = c.type;
        QTest::mouseClick(&window.Control<QRadioButton>(IDC_NETWORK_IPV6), Qt::LeftButton);
        EXPECT_EQ(type, c.overIpv6) << c.type;
        QTest::mouseClick(&window.Control<QRadioButton>(IDC_NETWORK_ARP), Qt::LeftButton);
        EXPECT_EQ(type, c.overIpv6) << c.type;
        QTest::mouseClick(&window.Control<QRadioButton>(IDC_NETWORK_IP), Qt::LeftButton);
        EXPECT_EQ(type, c.type) << c.type;
    }
}

// A layer choice whose layers lack a varied field says so at once, naming
// the row; the rows stay for the user to mend.
TEST(MainFrame, ALayerChoiceThatLosesAVariedFieldNamesTheRow) {
    MainWindowFixture window;
    VariationRow port;
    port.layer = "udp";
    port.field = "srcPort";
    std::vector<VariationRow>& rows = window.View().m_definition.m_variations.rows;
    rows = {VariationRow(), port};
    const QString lost = "変化 2 行目のフィールド udp.srcPort は選んだレイヤにありません。";
    const struct {
        int click;
        QStringList says;
    } cases[] = {
        {IDC_NETWORK_IPV6, {}},       // UDP goes over IPv6 with its ports
        {IDC_TRANSPORT_TCP, {lost}},  // its own ports only
        {IDC_TRANSPORT_UDP, {}},      // back
        {IDC_NETWORK_ARP, {lost}},    // no transport at all
        {IDC_NETWORK_IP, {}},         // back
    };
    for (const auto& c : cases) {
        MessageBoxAnswerer boxes;
        QTest::mouseClick(&window.Control<QRadioButton>(c.click), Qt::LeftButton);
        EXPECT_EQ(boxes.Texts(), c.says) << c.click;
    }
    EXPECT_EQ(rows.size(), 2u);
}

TEST(MainFrame, StopWithoutARunSaysSendingIsStopped) {
    MainWindowFixture window;
    window.Control<QLabel>(IDC_PROGRESS).setText("something else");
    QTest::mouseClick(&window.Control<QPushButton>(IDC_STOP), Qt::LeftButton);
    EXPECT_EQ(window.Control<QLabel>(IDC_PROGRESS).text(), "送信停止中");
}

TEST(MainFrame, MenuToolbarAndKeys) {
    MainWindowFixture window;
    QStringList menus;
    for (QAction* menu : window.Frame().menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus,
              (QStringList{"ファイル(&F)", "表示(&V)", "設定(&C)", "ツール(&T)", "ヘルプ(&H)"}));

    struct CommandCase {
        int id;
        const char* text;
        const char* keys;
    };
    const CommandCase commands[] = {
        {ID_FILE_OPEN, "開く...(&O)", "Ctrl+O"},
        {ID_FILE_SAVE, "上書き保存(&S)", "Ctrl+S"},
        {ID_FILE_SAVE_AS, "名前を付けて保存(&A)...", ""},
        {ID_APP_EXIT, "アプリケーションの終了(&X)", ""},
        {ID_FRAME_DEFINITION, "フレーム定義(&F)", "Ctrl+F"},
        {ID_FRAME_DISPLAY, "フレーム表示(&G)", "Ctrl+G"},
        {ID_BATCH_SEND, "バッチ送信(&B)", "Ctrl+B"},
        {ID_HELP_INDEX, "Quorvelinのヘルプ(&H)", ""},
        {ID_APP_ABOUT, "バージョン情報 Quorvelin(&A)...", ""},
        {ID_FILE_NEW, nullptr, "Ctrl+N"},
        {ID_HELP, nullptr, "F1"},
        {ID_CONTEXT_HELP, nullptr, "Shift+F1"},
    };
    for (const CommandCase& c : commands) {
        QAction* action = window.Frame().GetCommand(c.id);
        ASSERT_NE(action, nullptr) << c.id;
        if (c.text != nullptr) {
            EXPECT_EQ(action->text(), c.text);
        }
        EXPECT_EQ(action->shortcut(), QKeySequence(c.keys)) << c.id;
    }

    QStringList toolbar;
    for (QAction* action : window.Frame().findChild<QToolBar*>()->actions())
        toolbar << (action->isSeparator() ? QString("|") : action->toolTip());
    EXPECT_EQ(toolbar, (QStringList{"開く", "保存", "|", "フレーム定義", "フレーム表示", "|",
                                    "バッチ送信", "|", "バージョン情報"}));
}

TEST(MainFrame, WindowHasAFixedSize) {
    MainWindowFixture window;
    EXPECT_EQ(window.Frame().minimumSize(), window.Frame().maximumSize());
    EXPECT_FALSE(window.Frame().windowFlags() & Qt::WindowMaximizeButtonHint);
}

}  // namespace

namespace {

// Each command opens its modal dialog over the window; the title tells which.
TEST(MainFrame, CommandsOpenTheirDialogs) {
    struct DialogCase {
        int command;
        const char* title;
    };
    const DialogCase cases[] = {
        {ID_FRAME_DEFINITION, "フレーム定義"},
        {ID_FRAME_DISPLAY, "フレーム表示"},
        {ID_BATCH_SEND, "バッチ送信"},
        {ID_APP_ABOUT, "バージョン情報 Quorvelin"},
    };
    MainWindowFixture window;
    for (const DialogCase& c : cases) {
        QString shown;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            shown = dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        window.Trigger(c.command);
        EXPECT_EQ(shown, c.title) << c.command;
    }
}

}  // namespace

namespace {

// The manual is bundled once per language; the resource system picks the page
// of QLocale's default, which the language choice sets.
TEST(MainFrame, HelpOpensTheManualAtItsContentsInTheChosenLanguage) {
    const struct {
        QLocale::Language language;
        const char* heading;
    } cases[] = {
        {QLocale::Japanese, "Quorvelin ヘルプ"},
        {QLocale::English, "Quorvelin Help"},
    };
    struct RestoredLocale {
        QLocale saved;
        ~RestoredLocale() { QLocale::setDefault(saved); }
    } restored;
    MainWindowFixture window;
    for (const auto& [language, heading] : cases) {
        QLocale::setDefault(QLocale(language));
        for (int command : {ID_HELP, ID_HELP_INDEX}) {
            window.Trigger(command);
            HelpWindow* help = HelpWindow::GetCurrent();
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(help->GetBrowser().source(), QUrl("qrc:/help/index.html")) << command;
            EXPECT_TRUE(help->GetBrowser().toPlainText().startsWith(heading)) << heading;
            EXPECT_EQ(help->windowTitle(), heading);
            delete help;  // a new window loads the page again
        }
    }
}

// 表示 > 言語 names each language in itself, checks the one in use, and stores
// a choice for the next start, which --lang still overrides.
TEST(MainFrame, LanguageMenuStoresTheChoiceForTheNextStart) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Japanese));
    MainWindowFixture window;
    QMenu* view = window.Frame().menuBar()->actions().at(1)->menu();
    ASSERT_NE(view, nullptr);
    QMenu* languages = view->actions().value(0)->menu();
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(view->actions().at(0)->text(), "言語(&L)");
    QStringList items;
    for (const QAction* item : languages->actions())
        items << item->text() + (item->isChecked() ? "*" : "");
    EXPECT_EQ(items, (QStringList{"日本語*", "English"}));

    MessageBoxAnswerer answerer;
    languages->actions().at(1)->trigger();
    EXPECT_EQ(answerer.Texts(), QStringList{"表示言語は次回の起動から切り替わります。"});
    EXPECT_EQ(StartLanguage(std::nullopt), Language::English);
    EXPECT_EQ(StartLanguage(Language::Japanese), Language::Japanese);
    languages->actions().at(0)->trigger();
    EXPECT_EQ(StartLanguage(std::nullopt), Language::Japanese);
    QLocale::setDefault(before);
}

}  // namespace

namespace {

// The pacing choice, the rate with its unit, the burst and the wire's
// overhead go both ways through the form's one exchange.
TEST(MainFrame, ThePacingControlsHoldTheDefinitionsRate) {
    MainWindowFixture window;
    CQuorvelinView& view = window.View();
    const auto enabled = [&](int id) { return window.Control(id).isEnabled(); };
    EXPECT_TRUE(window.Control<QRadioButton>(IDC_PACE_BY_INTERVAL).isChecked());
    EXPECT_TRUE(enabled(IDC_INTERVAL));
    EXPECT_FALSE(enabled(IDC_RATE));
    EXPECT_FALSE(enabled(IDC_BURST));

    view.m_definition.m_rate = {"1.5Gbit", 4, 1};
    view.ShowLoadedSettings();
    EXPECT_TRUE(window.Control<QRadioButton>(IDC_PACE_BY_RATE).isChecked());
    EXPECT_EQ(window.Control<QLineEdit>(IDC_RATE).text(), "1.5");
    EXPECT_EQ(window.Control<QComboBox>(IDC_RATE_UNIT).currentText(), "Gbit/s");
    EXPECT_EQ(window.Control<QLineEdit>(IDC_BURST).text(), "4");
    EXPECT_TRUE(window.Control<QCheckBox>(IDC_WIRE_OVERHEAD).isChecked());
    EXPECT_FALSE(enabled(IDC_INTERVAL));
    EXPECT_TRUE(enabled(IDC_RATE));
    EXPECT_TRUE(enabled(IDC_WIRE_OVERHEAD));

    window.Control<QLineEdit>(IDC_RATE).setText("25");
    window.Control<QComboBox>(IDC_RATE_UNIT).setCurrentIndex(5);
    ASSERT_TRUE(view.UpdateData(true));
    EXPECT_EQ(view.m_definition.m_rate.m_rate, "25%");

    // Back to the interval: the rate's controls keep what they show.
    QTest::mouseClick(&window.Control<QRadioButton>(IDC_PACE_BY_INTERVAL), Qt::LeftButton);
    ASSERT_TRUE(view.UpdateData(true));
    EXPECT_FALSE(view.m_definition.m_rate.IsPaced());
    view.ShowLoadedSettings();
    EXPECT_EQ(window.Control<QLineEdit>(IDC_RATE).text(), "25");
    EXPECT_TRUE(enabled(IDC_INTERVAL));
    EXPECT_FALSE(enabled(IDC_RATE));

    struct Refusal {
        const char* rate;
        int unit;
        const char* burst;
        const char* says;
    };
    const Refusal refusals[] = {
        {"fast", 0, "1", "Please enter a number."},
        {"0", 3, "1", "Please enter a number between 0.001 and 1000000."},
        {"101", 5, "1", "Please enter a number between 0.001 and 100."},
        {"10", 3, "0", "Please enter an integer between 1 and 2147483647."},
    };
    window.Control<QRadioButton>(IDC_PACE_BY_RATE).setChecked(true);
    for (const Refusal& r : refusals) {
        window.Control<QLineEdit>(IDC_RATE).setText(r.rate);
        window.Control<QComboBox>(IDC_RATE_UNIT).setCurrentIndex(r.unit);
        window.Control<QLineEdit>(IDC_BURST).setText(r.burst);
        MessageBoxAnswerer boxes;
        EXPECT_FALSE(view.UpdateData(true)) << r.rate;
        EXPECT_EQ(boxes.Texts(), QStringList{r.says}) << r.rate;
    }
}

}  // namespace
