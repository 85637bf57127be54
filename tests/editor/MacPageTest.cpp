// The MAC page's tabs of stacked tags, labels and trailer: the trailer
// choice enables its bytes, and values that cannot be built keep the sheet open.
#include <QDialog>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <functional>

#include <gtest/gtest.h>

#include "CHeaderMacPage.h"
#include "MessageBoxAnswerer.h"
#include "SheetDriver.h"
#include "resource.h"

namespace {

class MacPageTest : public SheetDriver {
protected:
    void ChooseInnerTab(int index) {
        ChooseTab("MAC");
        Get<QTabWidget>(IDC_MAC_TABS).setCurrentIndex(index);
    }
};

TEST_F(MacPageTest, TheTrailerChoiceEnablesItsBytesAndOkKeepsThem) {
    const int result = Show([&] {
        ChooseInnerTab(CHeaderMacPage::kTrailerTab);
        EXPECT_FALSE(Get<QPlainTextEdit>(IDC_MAC_TRAILER_DATA).isEnabled());
        Click(IDC_MAC_TRAILER_HEX);
        EXPECT_TRUE(Get<QPlainTextEdit>(IDC_MAC_TRAILER_DATA).isEnabled());
        Type(IDC_MAC_TRAILER_DATA, "de ad");
        Click(IDC_MAC_TRAILER_PADDING);
        EXPECT_FALSE(Get<QPlainTextEdit>(IDC_MAC_TRAILER_DATA).isEnabled());
        Click(IDC_MAC_TRAILER_HEX);
        Press(IDOK);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(headers.m_mac.m_trailer, HexTrailer);
    EXPECT_EQ(headers.m_mac.m_trailerData, "de ad");
}

TEST_F(MacPageTest, WhatCannotBeBuiltIsReportedOnThePageAndKeepsTheSheetOpen) {
    struct Fault {
        std::function<void(CHeaderMac&)> edit;
        QString message;
        int tab;  // shown with the message
    };
    const Fault faults[] = {
        {[](CHeaderMac& mac) {
             mac.m_outerTags = {{}, {.vlanId = "5000"}};
         },
         "外側タグ 2 の VLAN ID には0から4095の値を指定してください。", CHeaderMacPage::kVlanTab},
        {[](CHeaderMac& mac) { mac.m_mplsLabels = {{.label = "2000000"}}; },
         "MPLS ラベル 1 のラベルには0から1048575の値を指定してください。",
         CHeaderMacPage::kMplsTab},
        {[](CHeaderMac& mac) {
             mac.m_trailer = HexTrailer;
             mac.m_trailerData = "0x12";
         },
         "トレーラには16進数文字(0-9,a-f)を1バイト2文字で指定してください。",
         CHeaderMacPage::kTrailerTab},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.message.toStdString());
        headers = CHeaders();
        fault.edit(headers.m_mac);
        MessageBoxAnswerer boxes;
        const int result = Show([&] {
            ChooseTab("MAC");
            ChooseTab("UDP");
            Press(IDOK);
            EXPECT_EQ(boxes.Texts(), QStringList{fault.message});
            ASSERT_TRUE(Window().isVisible());
            EXPECT_EQ(CurrentCaption(), "MAC");
            EXPECT_EQ(Get<QTabWidget>(IDC_MAC_TABS).currentIndex(), fault.tab);
            Press(IDCANCEL);
        });
        EXPECT_EQ(result, QDialog::Rejected);
    }
}

}  // namespace
