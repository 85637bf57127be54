#include <QTest>

#include <gtest/gtest.h>

#include "MessageBox.h"
#include "MessageBoxAnswerer.h"

namespace {

TEST(MessageBox, ShowsOneOkButtonUnderTheApplicationsName) {
    MessageBoxAnswerer boxes;
    MessageBox::Show("送信中です。");
    MessageBox::Show("info", MessageBox::Information);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Quorvelin");
    EXPECT_EQ(boxes.Boxes()[0].text, "送信中です。");
    EXPECT_EQ(boxes.Boxes()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.Boxes()[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(boxes.Boxes()[1].icon, QMessageBox::Information);
}

TEST(MessageBox, AsksWithOkAndCancel) {
    MessageBoxAnswerer boxes;
    boxes.AnswerNext(QMessageBox::Ok);
    boxes.AnswerNext(QMessageBox::Cancel);
    EXPECT_TRUE(MessageBox::AskOkCancel("送信中です。停止しますか？"));
    EXPECT_FALSE(MessageBox::AskOkCancel("送信中です。停止しますか？"));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Quorvelin");
    EXPECT_EQ(boxes.Boxes()[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
}

TEST(MessageBox, BelongsToTheActiveWindow) {
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    MessageBoxAnswerer boxes;
    MessageBox::Show("text");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].owner, &window);
}

}  // namespace
