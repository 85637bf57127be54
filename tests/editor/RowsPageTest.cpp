// The IP and IPv6 pages show their records' rows in tables and give back
// what was edited there when the page is left.
#include <QCheckBox>

#include <gtest/gtest.h>

#include "RowsEdit.h"
#include "SheetDriver.h"
#include "resource.h"

namespace {

class RowsPageTest : public SheetDriver {};

TEST_F(RowsPageTest, TheIpOptionsAndTheAutomaticHeaderLengthAreEditedOnTheIpPage) {
    headers.m_ip.m_options = {{"record-route", "auto", "04 00 00 00 00"}, {"nop", "auto", ""}};
    Show([&] {
        ChooseTab("IP");
        auto& table = Get<RowsEdit>(IDC_IP_OPTIONS);
        EXPECT_EQ(table.GetCells(), (RowsEdit::Cells{{"record-route", "auto", "04 00 00 00 00"},
                                                     {"nop", "auto", ""}}));
        EXPECT_TRUE(Get<QCheckBox>(IDC_IP_AUTO_HEADER_LENGTH).isChecked());
        table.SetCells({{"router-alert", "auto", "00 00"}});
        Click(IDC_IP_AUTO_HEADER_LENGTH);
        LeavePage();
        Press(IDCANCEL);
    });
    ASSERT_EQ(headers.m_ip.m_options.size(), 1u);
    EXPECT_EQ(headers.m_ip.m_options[0].type, "router-alert");
    EXPECT_EQ(headers.m_ip.m_options[0].data, "00 00");
    EXPECT_EQ(headers.m_ip.m_autoHeaderLength, 0);
}

TEST_F(RowsPageTest, TheExtensionHeadersAreEditedOnTheIpv6Page) {
    headers.m_ip6.m_extensions.emplace_back().data = "05 02 00 00";
    Show([&] {
        ChooseTab("IPv6");
        auto& table = Get<RowsEdit>(IDC_IP6_EXTENSIONS);
        const RowsEdit::Cells shown = table.GetCells();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].front(), "hop-by-hop");
        EXPECT_EQ(shown[0].back(), "05 02 00 00");
        RowsEdit::Cells edited = shown;
        edited[0][0] = "fragment";
        edited[0][8] = "0x1234";  // identification
        edited.push_back(shown[0]);
        table.SetCells(edited);
        LeavePage();
        Press(IDCANCEL);
    });
    ASSERT_EQ(headers.m_ip6.m_extensions.size(), 2u);
    EXPECT_EQ(headers.m_ip6.m_extensions[0].type, "fragment");
    EXPECT_EQ(headers.m_ip6.m_extensions[0].identification, "0x1234");
    EXPECT_EQ(headers.m_ip6.m_extensions[1].type, "hop-by-hop");
}

}  // namespace
