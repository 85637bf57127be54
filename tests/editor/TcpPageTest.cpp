// The TCP page's ECN flags, options table and automatic data offset, and
// its refusal of options that cannot be built.
#include <QCheckBox>
#include <QDialog>

#include <gtest/gtest.h>

#include "MessageBoxAnswerer.h"
#include "RowsEdit.h"
#include "SheetDriver.h"
#include "resource.h"

namespace {

using TcpPageTest = SheetDriver;

TEST_F(TcpPageTest, FlagsOptionsAndTheAutomaticDataOffsetReachTheRecord) {
    CHeaderTCP& tcp = headers.m_tcp;
    tcp.m_flagCwr = 1;
    tcp.m_options = {{.m_kind = "mss", .m_length = "auto", .m_value = "1460"}};
    const int result = Show([&] {
        ChooseTab("TCP");
        EXPECT_TRUE(Get<QCheckBox>(IDC_TCP_FLAG_CWR).isChecked());
        EXPECT_FALSE(Get<QCheckBox>(IDC_TCP_FLAG_ECE).isChecked());
        EXPECT_FALSE(Get<QCheckBox>(IDC_TCP_FLAG_AE).isChecked());
        EXPECT_TRUE(Get<QCheckBox>(IDC_TCP_AUTO_HEADER_LENGTH).isChecked());
        EXPECT_EQ(Get<RowsEdit>(IDC_TCP_OPTIONS).GetCells(),
                  (RowsEdit::Cells{{"mss", "auto", "1460"}}));
        Click(IDC_TCP_FLAG_CWR);
        Click(IDC_TCP_FLAG_ECE);
        Click(IDC_TCP_FLAG_AE);
        Click(IDC_TCP_AUTO_HEADER_LENGTH);
        Get<RowsEdit>(IDC_TCP_OPTIONS).SetCells({{"wscale", "auto", "7"}, {"nop", "auto", ""}});
        Press(IDOK);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(tcp.m_flagCwr, 0);
    EXPECT_EQ(tcp.m_flagEce, 1);
    EXPECT_EQ(tcp.m_flagAe, 1);
    EXPECT_EQ(tcp.m_autoHeaderLength, 0);
    ASSERT_EQ(tcp.m_options.size(), 2u);
    EXPECT_EQ(tcp.m_options[0].m_kind, "wscale");
    EXPECT_EQ(tcp.m_options[0].m_value, "7");
    EXPECT_EQ(tcp.m_options[1].m_kind, "nop");
}

TEST_F(TcpPageTest, OptionsThatCannotBeBuiltAreReportedOnThePageAndKeepTheSheetOpen) {
    headers.m_tcp.m_options = {{.m_kind = "nop", .m_length = "auto", .m_value = ""},
                               {.m_kind = "mss", .m_length = "auto", .m_value = "x"}};
    MessageBoxAnswerer boxes;
    const int result = Show([&] {
        ChooseTab("TCP");
        ChooseTab("UDP");
        QString shownOn;
        boxes.WhileShowing([&] { shownOn = CurrentCaption(); });
        Press(IDOK);
        ASSERT_EQ(boxes.Texts().size(), 1);
        EXPECT_TRUE(boxes.Texts()[0].startsWith("TCP オプションの 2 行目: 値が種別に合いません"))
            << boxes.Texts()[0].toStdString();
        EXPECT_EQ(shownOn, "TCP");
        ASSERT_TRUE(Window().isVisible());

        Get<RowsEdit>(IDC_TCP_OPTIONS).SetCells({{"mss", "auto", "1460"}});
        Press(IDOK);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(headers.m_tcp.m_options.size(), 1u);
    EXPECT_EQ(headers.m_tcp.m_options[0].m_value, "1460");
}

}  // namespace
