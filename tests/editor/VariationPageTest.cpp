// The 変化 tab names each varied field by picking it from the fields of the
// layers chosen in the form, and keeps the sheet open on a row that does not
// resolve.
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "MessageBoxAnswerer.h"
#include "RowsEdit.h"
#include "SheetDriver.h"
#include "resource.h"

namespace {

class VariationPageTest : public SheetDriver {
protected:
    QTableWidget& Table() { return *Get<RowsEdit>(IDC_VARY_ROWS).findChild<QTableWidget*>(); }

    // Opens the cell's list as a double click does and answers it.
    QComboBox& OpenList(int row, int column) {
        QTableWidget& table = Table();
        table.setCurrentCell(row, column);
        table.edit(table.model()->index(row, column));
        for (QComboBox* combo : table.findChildren<QComboBox*>())
            if (combo->isVisible())
                return *combo;
        qFatal("no list at %d, %d", row, column);
    }
    static QStringList Captions(const QComboBox& combo) {
        QStringList captions;
        for (int i = 0; i < combo.count(); ++i)
            captions.append(combo.itemText(i));
        return captions;
    }
};

TEST_F(VariationPageTest, AFieldPickedFromTheChosenLayersReachesTheDefinitionOnOk) {
    networkLayer = Ipv6;
    transportLayer = Tcp;
    const int result = Show([&] {
        ChooseTab("変化");
        for (QPushButton* button : Get<RowsEdit>(IDC_VARY_ROWS).findChildren<QPushButton*>())
            if (button->text() == "追加")
                QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(Table().rowCount(), 1);

        QComboBox& layers = OpenList(0, 0);
        EXPECT_EQ(Captions(layers), (QStringList{"Ethernet", "IPv6", "TCP", "オフセット"}));
        // The field follows the layer: kept where the layer has one of its
        // key, else the layer's first.
        layers.setCurrentIndex(layers.findData("ip6"));
        EXPECT_EQ(Table().item(0, 1)->text(), "送信元 IPv6 アドレス");
        layers.setCurrentIndex(layers.findData("tcp"));
        EXPECT_EQ(Table().item(0, 1)->text(), "送信元ポート");
        layers.setCurrentIndex(layers.findData("ip6"));
        EXPECT_EQ(Table().item(0, 1)->text(), "トラフィッククラス");

        QComboBox& fields = OpenList(0, 1);
        EXPECT_TRUE(Captions(fields).contains("送信元 IPv6 アドレス"))
            << Captions(fields).join(',').toStdString();
        EXPECT_FALSE(Captions(fields).contains("送信元ポート"));
        fields.setCurrentIndex(fields.findData("srcAddr"));
        Table().setCurrentCell(0, 2);
        Table().item(0, 2)->setText("64-127");
        Table().item(0, 8)->setText("1000");
        QComboBox& modes = OpenList(0, 5);
        EXPECT_EQ(Captions(modes), (QStringList{"増加", "減少", "ランダム"}));
        Table().setCurrentCell(0, 6);
        Type(IDC_VARY_SEED, "42");
        Press(IDOK);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(definition.m_variations.rows.size(), 1u);
    const VariationRow& row = definition.m_variations.rows[0];
    EXPECT_EQ(row.layer, "ip6");
    EXPECT_EQ(row.field, "srcAddr");
    EXPECT_EQ(row.bits, "64-127");
    EXPECT_EQ(row.count, "1000");
    EXPECT_EQ(row.mode, IncrementMode);
    EXPECT_EQ(definition.m_variations.seed, "42");
}

TEST_F(VariationPageTest, ARowThatDoesNotResolveKeepsTheSheetOpenNamingIt) {
    VariationRow port;
    port.layer = "udp";
    port.field = "srcPort";
    VariationRow window = port;
    window.layer = "tcp";
    window.field = "window";
    definition.m_variations.rows = {port, window};
    MessageBoxAnswerer boxes;
    const int result = Show([&] {
        ChooseTab("変化");
        // A field the chosen layers do not hold shows by its key.
        EXPECT_EQ(Table().item(0, 1)->text(), "送信元ポート");
        EXPECT_EQ(Table().item(1, 1)->text(), "window");
        ChooseTab("MAC");
        Press(IDOK);
        ASSERT_EQ(boxes.Texts().size(), 1);
        EXPECT_EQ(boxes.Texts()[0],
                  "変化 2 行目のフィールド tcp.window は選んだレイヤにありません。");
        EXPECT_EQ(CurrentCaption(), "変化");
        ASSERT_TRUE(Window().isVisible());

        Get<RowsEdit>(IDC_VARY_ROWS).SetCells({Get<RowsEdit>(IDC_VARY_ROWS).GetCells()[0]});
        Click(IDC_VARY_NEW_SEED);
        EXPECT_NE(Text(IDC_VARY_SEED), "0");
        Press(IDOK);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(definition.m_variations.rows.size(), 1u);
    EXPECT_EQ(definition.m_variations.rows[0].field, "srcPort");
    EXPECT_NE(definition.m_variations.seed, "0");
}

}  // namespace
