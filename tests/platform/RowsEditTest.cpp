#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "DataExchange.h"
#include "FieldVisitor.h"
#include "MessageBoxAnswerer.h"
#include "RowsEdit.h"

namespace {

constexpr int kRows = 2101;

struct Option {
    std::string kind = "nop";
    int length = 0;

    void DescribeFields(FieldVisitor& fields) {
        fields.Text("kind", kind);
        fields.Integer("length", length);
    }
    bool operator==(const Option&) const = default;
};

class Form : public QWidget, public DataExchangeForm {
public:
    Form() {
        new QVBoxLayout(this);
        edit = new RowsEdit(this);
        edit->setObjectName(QStringLiteral("id%1").arg(kRows));
        edit->SetColumns({"Kind", "Length"});
        layout()->addWidget(edit);
    }

    QTableWidget& Table() { return *edit->findChild<QTableWidget*>(); }
    void Click(const char* caption) {
        for (QPushButton* button : edit->findChildren<QPushButton*>())
            if (button->text() == caption)
                QTest::mouseClick(button, Qt::LeftButton);
    }
    std::string Cell(int row, int column) {
        return Table().item(row, column)->text().toStdString();
    }

    RowsEdit* edit;
    std::vector<Option> options{{"mss", 4}, {"eol", 1}};

protected:
    QWidget& GetFormWidget() override { return *this; }
    void DoDataExchange(DataExchange& dx) override {
        dx.Rows(kRows, options);
    }
};

class RowsEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.UpdateData(false);
    }

    Form form;
    MessageBoxAnswerer boxes;
};

TEST_F(RowsEditTest, ShowsEachFieldInItsColumnAndReadsEditsAddsAndMoves) {
    ASSERT_EQ(form.Table().rowCount(), 2);
    EXPECT_EQ(form.Cell(0, 0), "mss");
    EXPECT_EQ(form.Cell(0, 1), "4");
    EXPECT_EQ(form.Cell(1, 0), "eol");

    form.Table().item(1, 1)->setText("7");
    form.Table().setCurrentCell(0, 0);
    form.Click("追加");  // a default row after the current one
    EXPECT_EQ(form.Cell(1, 0), "nop");
    form.Click("下へ");
    ASSERT_TRUE(form.UpdateData(true));
    EXPECT_EQ(form.options, (std::vector<Option>{{"mss", 4}, {"eol", 7}, {"nop", 0}}));

    form.Table().setCurrentCell(0, 0);
    form.Click("削除");
    ASSERT_TRUE(form.UpdateData(true));
    EXPECT_EQ(form.options, (std::vector<Option>{{"eol", 7}, {"nop", 0}}));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(RowsEditTest, RefusesACellByRowAndColumnAndPutsTheCursorThere) {
    form.Table().item(1, 1)->setText("seven");
    EXPECT_FALSE(form.UpdateData(true));
    EXPECT_EQ(boxes.Texts(), QStringList{"Row 2, Length: Please enter an integer."});
    EXPECT_EQ(form.Table().currentRow(), 1);
    EXPECT_EQ(form.Table().currentColumn(), 1);
}

}  // namespace
