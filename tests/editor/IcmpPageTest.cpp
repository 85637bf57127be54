// The ICMP page: the messages of the network layer chosen, and the body of
// an ICMPv6 message edited in its fields and rows.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "MessageBoxAnswerer.h"
#include "SheetDriver.h"
#include "resource.h"

namespace {

class IcmpPageTest : public SheetDriver {
protected:
    void Choose(int comboId, const QString& startsWith) {
        auto& combo = Get<QComboBox>(comboId);
        for (int i = 0; i < combo.count(); ++i) {
            if (combo.itemText(i).startsWith(startsWith)) {
                combo.setCurrentIndex(i);
                emit combo.activated(i);
                return;
            }
        }
        ADD_FAILURE() << "no entry " << startsWith.toStdString();
    }
};

TEST_F(IcmpPageTest, UnderIpv4TheMessagesAreIcmpsAndNoBodyIsBuilt) {
    Show([&] {
        ChooseTab("ICMP");
        EXPECT_EQ(Get<QComboBox>(IDC_ICMP_MESSAGE).currentText(), "8 エコー要求");
        Choose(IDC_ICMP_MESSAGE, "3 ");
        EXPECT_EQ(Text(IDC_ICMP_TYPE), "3");
        Choose(IDC_ICMP_CODE_NAME, "4 ");
        EXPECT_EQ(Text(IDC_ICMP_CODE), "4");
        EXPECT_FALSE(Get<QCheckBox>(IDC_ICMP_BODY_FIELDS).isEnabled());
        EXPECT_FALSE(Get(IDC_ICMP_TARGET).isEnabled());
        Press(IDOK);
    });
    EXPECT_EQ(headers.m_icmp.m_type, "3");
    EXPECT_EQ(headers.m_icmp.m_code, "4");
    EXPECT_EQ(headers.m_icmp.m_bodyFields, 0);
}

TEST_F(IcmpPageTest, AChosenIcmpv6MessageEnablesItsFieldsAndBuildsItsBody) {
    networkLayer = Ipv6;
    headers.m_icmp.m_type = "128";
    const int result = Show([&] {
        ChooseTab("ICMP");
        EXPECT_EQ(Get<QComboBox>(IDC_ICMP_MESSAGE).currentText(), "128 エコー要求");
        EXPECT_FALSE(Get<QCheckBox>(IDC_ICMP_BODY_FIELDS).isEnabled());

        Choose(IDC_ICMP_MESSAGE, "136 ");
        EXPECT_EQ(Text(IDC_ICMP_TYPE), "136");
        EXPECT_TRUE(Get<QCheckBox>(IDC_ICMP_BODY_FIELDS).isChecked());
        for (int id : {IDC_ICMP_TARGET, IDC_ICMP_FLAG_SOLICITED, IDC_ICMP_OPTIONS})
            EXPECT_TRUE(Get<QWidget>(id).isEnabled()) << id;
        for (int id : {IDC_ICMP_MTU, IDC_ICMP_DESTINATION, IDC_ICMP_FLAG_MANAGED})
            EXPECT_FALSE(Get<QWidget>(id).isEnabled()) << id;
        Type(IDC_ICMP_TARGET, "2001:db8::5");
        Click(IDC_ICMP_FLAG_SOLICITED);

        // Typing another type follows it: an MLDv2 report edits its records.
        Type(IDC_ICMP_TYPE, "143");
        EXPECT_EQ(Get<QComboBox>(IDC_ICMP_MESSAGE).currentText(), "143 MLDv2 報告");
        EXPECT_FALSE(Get(IDC_ICMP_TARGET).isEnabled());
        EXPECT_EQ(Get<QStackedWidget>(IDC_ICMP_ROWS).currentIndex(), 1);
        Type(IDC_ICMP_TYPE, "136");
        Press(IDOK);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(headers.m_icmp.m_bodyFields, 1);
    EXPECT_EQ(headers.m_icmp.m_targetAddress, "2001:db8::5");
    EXPECT_EQ(headers.m_icmp.m_flagSolicited, 1);
}

TEST_F(IcmpPageTest, ABodyThatCannotBeBuiltKeepsTheSheetOpenNamingTheRow) {
    networkLayer = Ipv6;
    headers.m_icmp.m_type = "134";
    headers.m_icmp.m_bodyFields = 1;
    headers.m_icmp.m_options = {{.type = "5"}, {.type = "3", .prefixLength = "200"}};
    MessageBoxAnswerer boxes;
    const int result = Show([&] {
        ChooseTab("ICMP");
        Press(IDOK);
        EXPECT_EQ(
            boxes.Texts(),
            QStringList{"ICMP オプションの 2 行目: プレフィックス長 200 は 128 を超えています。"});
        ASSERT_TRUE(Window().isVisible());
        Click(IDC_ICMP_BODY_FIELDS);
        Press(IDOK);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(headers.m_icmp.m_bodyFields, 0);
}

}  // namespace
