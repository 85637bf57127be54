#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "HelpWindow.h"
#include "MessageBoxAnswerer.h"
#include "SheetDriver.h"
#include "resource.h"

namespace {

const QStringList kCaptions{"MAC", "IP", "IPv6", "UDP", "TCP", "ICMP", "IGMP", "ARP", "PAYLOAD"};

class HeaderSheetTest : public SheetDriver {};

TEST_F(HeaderSheetTest, ShowsTheNineTabsAndTheVariationsWithOkCancelAndHelpStartingOnMacEveryTime) {
    Show([&] {
        EXPECT_EQ(Window().windowTitle(), "フレーム定義");
        const QTabBar& tabs = *Window().findChild<QTabBar*>();
        QStringList captions;
        for (int i = 0; i < tabs.count(); ++i)
            captions.append(tabs.tabText(i));
        EXPECT_EQ(captions, kCaptions + QStringList{"変化"});
        QStringList buttons;
        for (QAbstractButton* button : Window().findChild<QDialogButtonBox*>()->buttons())
            buttons.append(button->objectName());
        buttons.sort();
        EXPECT_EQ(buttons,
                  (QStringList{ControlName(IDOK), ControlName(IDCANCEL), ControlName(IDHELP)}));
        EXPECT_EQ(CurrentCaption(), "MAC");
        ChooseTab("IGMP");
        Press(IDOK);
    });
    Show([&] {
        EXPECT_EQ(CurrentCaption(), "MAC");
        Press(IDCANCEL);
    });
}

TEST_F(HeaderSheetTest, EveryPageIsBuiltFromItsFormAndFilledFromItsRecord) {
    // One control of each page shows a value that differs from its default.
    headers.m_mac.m_vlanId = "100";
    headers.m_ip.m_ttl = "32";
    headers.m_ip6.m_hopLimit = "255";
    headers.m_udp.m_srcPort = "53";
    headers.m_tcp.m_window = "8192";
    headers.m_icmp.m_type = "0";
    headers.m_igmp.m_v2Type = "0x16";
    headers.m_arp.m_operation = "2";
    headers.m_payload.m_length = "1500";
    const std::pair<int, const char*> shown[] = {
        {IDC_MAC_VLAN_ID, "100"},   {IDC_IP_TTL, "32"},       {IDC_IP6_HOP_LIMIT, "255"},
        {IDC_SRC_PORT, "53"},       {IDC_TCP_WINDOW, "8192"}, {IDC_ICMP_TYPE, "0"},
        {IDC_IGMP_V2_TYPE, "0x16"}, {IDC_ARP_OPERATION, "2"}, {IDC_PAYLOAD_LENGTH, "1500"},
    };
    Show([&] {
        for (int i = 0; i < kCaptions.size(); ++i) {
            ChooseTab(kCaptions[i]);
            EXPECT_EQ(CurrentCaption(), kCaptions[i]);
            EXPECT_EQ(Get(shown[i].first).text(), shown[i].second) << kCaptions[i].toStdString();
        }
        Press(IDCANCEL);
    });
}

TEST_F(HeaderSheetTest, LeavingAPageStopsAtTheFirstRefusedValue) {
    MessageBoxAnswerer boxes;
    Show([&] {
        ChooseTab("IP");
        Type(IDC_IP_TOS, "0x10");
        Type(IDC_IP_SRC_INCREMENT, "a");
        Type(IDC_IP_DST_INCREMENT, "5");
        Type(IDC_IP_SRC_ADDR, "10.0.0.1");
        ChooseTab("UDP");
        EXPECT_EQ(boxes.Texts(), QStringList{"Please enter an integer."});
        EXPECT_EQ(CurrentCaption(), "IP");
        EXPECT_EQ(Window().focusWidget(), &Get(IDC_IP_SRC_INCREMENT));
        Press(IDCANCEL);
    });
    // Read up to the refused value, nothing after it.
    EXPECT_EQ(headers.m_ip.m_tos, "0x10");
    EXPECT_EQ(headers.m_ip.m_srcIncrement, 0);
    EXPECT_EQ(headers.m_ip.m_dstIncrement, 0);
    EXPECT_EQ(headers.m_ip.m_srcAddr, 0u);
}

TEST_F(HeaderSheetTest, CancelLosesOnlyTheEditsOfTheCurrentPage) {
    Show([&] {
        ChooseTab("UDP");
        Type(IDC_SRC_PORT, "53");
        ChooseTab("TCP");
        Type(IDC_DST_PORT, "80");
        Press(IDCANCEL);
    });
    EXPECT_EQ(headers.m_udp.m_srcPort, "53");
    EXPECT_EQ(headers.m_tcp.m_dstPort, "1024");
}

TEST_F(HeaderSheetTest, ReturningToAPageShowsTheRecordAgain) {
    Show([&] {
        ChooseTab("ICMP");
        Type(IDC_ICMP_CODE, "3");
        ChooseTab("IGMP");
        headers.m_icmp.m_type = "11";  // as nothing but a load could
        ChooseTab("ICMP");
        EXPECT_EQ(Get(IDC_ICMP_CODE).text(), "3");
        EXPECT_EQ(Get(IDC_ICMP_TYPE).text(), "11");
        Press(IDCANCEL);
    });
}

TEST_F(HeaderSheetTest, OkReadsTheCurrentPageAndKeepsTheSheetOpenOnARefusedValue) {
    MessageBoxAnswerer boxes;
    const int result = Show([&] {
        ChooseTab("UDP");
        Type(IDC_DST_PORT_INCREMENT, "1x");
        Press(IDOK);
        EXPECT_EQ(boxes.Texts(), QStringList{"Please enter an integer."});
        ASSERT_TRUE(Window().isVisible());
        Type(IDC_DST_PORT_INCREMENT, "2");
        Press(IDOK);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(headers.m_udp.m_dstIncrement, 2);
}

TEST_F(HeaderSheetTest, HelpOpensTheManualAtTheCurrentPagesSection) {
    const char* anchors[] = {"mac", "ip", "ipv6", "udp", "tcp", "icmp", "igmp", "arp", "payload"};
    Show([&] {
        for (int i = 0; i < kCaptions.size(); ++i) {
            ChooseTab(kCaptions[i]);
            Press(IDHELP);
            HelpWindow* help = HelpWindow::GetCurrent();
            ASSERT_NE(help, nullptr);
            const QUrl source = help->GetBrowser().source();
            EXPECT_EQ(source, QUrl(QString("qrc:/help/index.html#") + anchors[i]));
            // The manual has that section.
            EXPECT_TRUE(
                help->GetBrowser().toHtml().contains(QString("name=\"%1\"").arg(anchors[i])))
                << anchors[i];
            delete help;
        }
        Press(IDCANCEL);
    });
}

}  // namespace
