// A whole address pasted with Ctrl+V or the context menu into one octet of a
// row fills the row, as users of other network tools expect; a single octet
// pastes as before.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <span>

#include "CHeaderARPPage.h"
#include "CHeaderMacPage.h"
#include "ContextMenuPaste.h"
#include "SheetDriver.h"
#include "resource.h"

namespace {

struct PasteCase {
    const char* clipboard;
    QString tab;
    std::span<const int> row;
    int box;               // the octet the paste goes into
    QStringList expected;  // empty: the row keeps its texts
};

class AddressPasteTest : public SheetDriver {
protected:
    QStringList Row(std::span<const int> row) const {
        QStringList texts;
        for (int id : row)
            texts.append(Text(id));
        return texts;
    }

    void Paste(int id, const QString& text, bool fromMenu = false) {
        QApplication::clipboard()->setText(text);
        QLineEdit& edit = Get(id);
        edit.setFocus(Qt::MouseFocusReason);
        edit.selectAll();
        if (fromMenu)
            PasteFromContextMenu(edit);
        else
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_F(AddressPasteTest, AWholeAddressFillsItsRowAndNothingElse) {
    using Mac = CHeaderMacPage;
    using ARP = CHeaderARPPage;
    const QStringList address{"00", "11", "22", "33", "44", "55"};
    const PasteCase cases[] = {
        {"00:11:22:33:44:55", "MAC", Mac::kSrcAddr, 0, address},
        {"AA-BB-CC-DD-EE-FF", "MAC", Mac::kDstAddr, 5, {"aa", "bb", "cc", "dd", "ee", "ff"}},
        {"0011.2233.4455", "MAC", Mac::kSrcAddr, 2, address},
        {"001122334455", "ARP", ARP::kSenderMac, 3, address},
        {" 0:11:2:33:4:55\n", "ARP", ARP::kTargetMac, 1, {"00", "11", "02", "33", "04", "55"}},
        {"aa:aa:03:00:00:00:08:00",
         "MAC",
         Mac::kLlcSnap,
         4,
         {"aa", "aa", "03", "00", "00", "00", "08", "00"}},
        // Not a whole address of this row: nothing changes.
        {"00:11:22:33:44", "MAC", Mac::kSrcAddr, 2, {}},
        {"00:11:22:33:44:55", "MAC", Mac::kLlcSnap, 0, {}},
        {"00:11:22:33:44:5g", "MAC", Mac::kSrcAddr, 2, {}},
        {"00:11:22:33:44:55:", "ARP", ARP::kSenderMac, 0, {}},
        {"0011.2233.445", "MAC", Mac::kSrcAddr, 2, {}},
    };
    headers.m_mac.m_format = 1;  // LLC/SNAP enabled
    for (const bool fromMenu : {false, true}) {
        for (const PasteCase& c : cases) {
            SCOPED_TRACE(std::string(c.clipboard) + (fromMenu ? ", from the menu" : ", Ctrl+V"));
            Show([&] {
                ChooseTab(c.tab);
                const QStringList before = Row(c.row);
                Paste(c.row[c.box], c.clipboard, fromMenu);
                EXPECT_EQ(Row(c.row), c.expected.isEmpty() ? before : c.expected);
                Press(IDCANCEL);
            });
        }
    }
}

TEST_F(AddressPasteTest, ASingleOctetPastesIntoItsBoxAlone) {
    for (const bool fromMenu : {false, true}) {
        Show([&] {
            const QStringList before = Row(CHeaderMacPage::kDstAddr);
            Paste(IDC_MAC_DST_ADDR3, fromMenu ? "0B" : "0A");
            QStringList expected = before;
            expected[2] = fromMenu ? "0b" : "0a";
            EXPECT_EQ(Row(CHeaderMacPage::kDstAddr), expected);
            LeavePage();
            Press(IDCANCEL);
        });
        EXPECT_EQ(headers.m_mac.m_dstAddr[2], fromMenu ? "0b" : "0a");
    }
}

TEST_F(AddressPasteTest, APastedRowReachesTheRecord) {
    Show([&] {
        ChooseTab("ARP");
        Paste(IDC_ARP_SENDER_MAC6, "02:00:5e:10:00:01");
        LeavePage();
        Press(IDCANCEL);
    });
    EXPECT_EQ(headers.m_arp.m_senderMac, (OctetTexts<6>{"02", "00", "5e", "10", "00", "01"}));
}

}  // namespace
