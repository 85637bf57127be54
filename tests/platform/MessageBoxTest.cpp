#include <QDialog>
#include <QTest>
#include <QTimer>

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

// Right after a file dialog has closed, the window system has not yet made the
// window that opened it active again: the box still belongs to the window its
// caller names, and is centred on it.
TEST(MessageBox, SitsOverItsOwnersWindowWhateverIsActive) {
    QWidget window;
    auto* form = new QWidget(&window);
    window.setGeometry(40, 60, 500, 400);
    window.show();
    QWidget elsewhere;
    elsewhere.setGeometry(600, 400, 100, 100);
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));

    MessageBoxAnswerer boxes;
    MessageBox::Show(form, "text");
    EXPECT_TRUE(MessageBox::AskOkCancel(form, "text"));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    for (const MessageBoxAnswerer::Box& box : boxes.Boxes()) {
        EXPECT_EQ(box.owner, &window);
        const QPoint offset = box.geometry.center() - window.geometry().center();
        EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
    }
}

// A modal dialog in front owns the box, whichever window its caller names.
TEST(MessageBox, TheModalDialogInFrontOwnsTheBox) {
    QWidget window;
    window.show();
    QDialog dialog(&window);
    MessageBoxAnswerer boxes;
    QTimer::singleShot(0, &dialog, [&] {
        MessageBox::Show(&window, "text");
        dialog.accept();
    });
    dialog.exec();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].owner, &dialog);
}

}  // namespace
