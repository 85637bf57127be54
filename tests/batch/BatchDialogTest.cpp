// Batch runs through the dialog over a fake window: what the dialog asks of
// the window, how each kind of end is met, what it shows during a run, and
// the list's mouse handling (drag, double click, tooltips).
#include <QDrag>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QWhatsThis>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "BatchDialogDriver.h"
#include "CMpacket.h"
#include "CMpline.h"
#include "FakeBatchHost.h"
#include "MessageBoxAnswerer.h"

namespace {

const std::vector<BatchLine> kThreeRows = {
    {"a.qvf", "/data/a.qvf", "1500"}, {"b.qvf", "/data/b.qvf", "0"}, {"c.qvf", "/data/c.qvf", "0"}};

class BatchDialog : public testing::Test {
protected:
    CMpacket& Open(const std::vector<BatchLine>& rows = kThreeRows) {
        m_host.m_lines = LinesOf(rows);
        m_dialog = std::make_unique<CMpacket>(nullptr, m_host);
        m_dialog->show();
        return *m_dialog;
    }

    QString Status() const { return FindControl<QLabel>(*m_dialog, IDC_BATCH_STATUS)->text(); }

    // The centre of a row's cell in the list's viewport.
    QPoint RowCentre(int row, int column = 0) const {
        const QTableView& list = FileList(*m_dialog);
        return list.visualRect(list.model()->index(row, column)).center();
    }

    FakeBatchHost m_host;
    std::unique_ptr<CMpacket> m_dialog;
};

// A press on a row dragged to a point of the viewport, as a user makes it.
// Offscreen, QDrag::exec returns at once and drops nothing: what the window
// system delivers over the list during a drag, and the release after it, are
// sent here with the drag's own data.
void DragRows(QTableView& list, QPoint from, QPoint to) {
    QWidget* viewport = list.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, from + QPoint(0, 3));
    QTest::mouseMove(viewport, to);
    if (const std::unique_ptr<QDrag> drag{list.findChild<QDrag*>()}) {
        const Qt::DropActions actions = drag->supportedActions();
        QDragEnterEvent enter(to, actions, drag->mimeData(), Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(to, actions, drag->mimeData(), Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(to, actions, drag->mimeData(), Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &drop);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

std::vector<int> SelectedRows(const QTableView& list) {
    std::vector<int> rows;
    for (const QModelIndex& index : list.selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// A double click as the window system delivers it.
void DoubleClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// A click meant to ask what 実行 is shows its text and starts no batch.
TEST_F(BatchDialog, ShiftF1ThenAClickOnRunExplainsItAndSendsNothing) {
    CMpacket& dialog = Open();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode());

    Click(dialog, IDC_BATCH_RUN);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    QWhatsThis::hideText();
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_TRUE(m_host.m_loaded.empty());
    EXPECT_EQ(m_host.m_sends, 0);

    // Out of the mode, the same click runs.
    Click(dialog, IDC_BATCH_RUN);
    EXPECT_TRUE(dialog.IsRunning());
    EXPECT_EQ(m_host.m_loaded, std::vector<std::string>{"/data/a.qvf"});
}

TEST_F(BatchDialog, ARunReadsEachRowIntoTheWindowAndSendsIt) {
    CMpacket& dialog = Open();
    Click(dialog, IDC_BATCH_RUN);
    EXPECT_NE(m_host.m_observer, nullptr);
    EXPECT_EQ(m_host.m_loaded, std::vector<std::string>{"/data/a.qvf"});
    EXPECT_EQ(m_host.m_sends, 1);
    EXPECT_TRUE(ListButtonsEnabled(dialog, false));

    m_host.EndRun();
    EXPECT_TRUE(dialog.IsPausing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_host.m_sends == 2; }, 5000));
    m_host.EndRun();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_host.m_sends == 3; }, 5000));
    m_host.EndRun();
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_EQ(m_host.m_loaded,
              (std::vector<std::string>{"/data/a.qvf", "/data/b.qvf", "/data/c.qvf"}));
    EXPECT_EQ(m_host.m_observer, nullptr);
    EXPECT_TRUE(ListButtonsEnabled(dialog, true));
    EXPECT_EQ(dialog.GetHotItem(), 2);
}

// With 繰り返し on and pauses of 0, each failed open used to bring the next
// row at once, and the box back, for ever.
TEST_F(BatchDialog, AnInterfaceThatDoesNotOpenEndsARepeatingBatch) {
    CMpacket& dialog = Open({kThreeRows[1], kThreeRows[2]});
    Click(dialog, IDC_BATCH_REPEAT);
    MessageBoxAnswerer boxes;
    Click(dialog, IDC_BATCH_RUN);
    m_host.EndRun(SendOutcome::OpenFailed);
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_FALSE(dialog.IsPausing());
    EXPECT_TRUE(ListButtonsEnabled(dialog, true));
    EXPECT_EQ(m_host.m_observer, nullptr);
    QTest::qWait(50);
    EXPECT_EQ(m_host.m_loaded, std::vector<std::string>{"/data/b.qvf"});
    EXPECT_TRUE(boxes.Texts().isEmpty()) << "the window has shown its own message";
}

TEST_F(BatchDialog, ARowThatDoesNotLoadIsNamedWithItsReasonAndEndsTheRun) {
    struct Case {
        const char* what;
        FileResult loaded;
        QString message;
    };
    const Case cases[] = {
        {"missing", FileResult::Failure("/data/b.qvf was not found."),
         "ファイルのオープンに失敗しました。\n\n/data/b.qvf was not found."},
        {"empty, refused before anything was read", FileResult::Failure("Unexpected file format."),
         "/data/b.qvf\nUnexpected file format."},
        {"cut short", FileResult::Failure("Unexpected file format.", true),
         "/data/b.qvf\nUnexpected file format."},
    };
    for (const Case& c : cases) {
        m_host.m_loadFailures = {{"/data/b.qvf", c.loaded}};
        m_host.m_loaded.clear();
        CMpacket& dialog = Open({kThreeRows[1], kThreeRows[1], kThreeRows[2]});
        Click(dialog, IDC_BATCH_REPEAT);
        MessageBoxAnswerer boxes;
        Click(dialog, IDC_BATCH_RUN);
        EXPECT_EQ(boxes.Texts(), QStringList{c.message}) << c.what;
        EXPECT_FALSE(dialog.IsRunning()) << c.what;
        EXPECT_TRUE(ListButtonsEnabled(dialog, true)) << c.what;
        EXPECT_EQ(m_host.m_sends, 0) << c.what;
        EXPECT_EQ(m_host.m_loaded.size(), 1u) << c.what;
    }
}

TEST_F(BatchDialog, ASendThatDoesNotStartEndsTheRun) {
    m_host.m_startsSend = false;
    CMpacket& dialog = Open();
    Click(dialog, IDC_BATCH_RUN);
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_EQ(m_host.m_observer, nullptr);
    EXPECT_TRUE(ListButtonsEnabled(dialog, true));
}

TEST_F(BatchDialog, StopAsksTheWindowDuringASendAndEndsAPauseItself) {
    CMpacket& dialog = Open({{"a.qvf", "/data/a.qvf", "100"}, kThreeRows[1]});
    Click(dialog, IDC_BATCH_REPEAT);
    Click(dialog, IDC_BATCH_RUN);
    Click(dialog, IDC_BATCH_STOP);
    EXPECT_EQ(m_host.m_stopRequests, 1);
    EXPECT_TRUE(dialog.IsRunning()) << "until the window reports the end";
    EXPECT_EQ(Status(), "停止中");
    m_host.EndRun(SendOutcome::Stopped);
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_EQ(Status(), "");

    Click(dialog, IDC_BATCH_RUN);
    m_host.EndRun();
    ASSERT_TRUE(dialog.IsPausing());
    Click(dialog, IDC_BATCH_STOP);
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_EQ(m_host.m_stopRequests, 1) << "nothing to stop in a pause";
    QTest::qWait(300);
    EXPECT_EQ(m_host.m_sends, 2) << "the pause ended with the run";
}

TEST_F(BatchDialog, ShowsTheRowUnderWayAndTheTimeLeftInAPause) {
    CMpacket& dialog = Open();
    EXPECT_EQ(Status(), "");
    Click(dialog, IDC_BATCH_RUN);
    EXPECT_EQ(Status(), "送信中: 1/3 行目");
    m_host.EndRun();
    const QString pausing = Status();
    EXPECT_TRUE(pausing.startsWith("待機中: 次は 2/3 行目 (あと 1.")) << pausing.toStdString();
    // Refreshed a few times a second: the time left goes down on its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Status().contains("(あと 0."); }, 1400))
        << Status().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_host.m_sends == 2; }, 5000));
    EXPECT_EQ(Status(), "送信中: 2/3 行目");
    EXPECT_EQ(dialog.GetHotItem(), 1);
}

// Drags and clicks as a user makes them, on the list's viewport.
TEST_F(BatchDialog, RowsAreReorderedByDragging) {
    CMpacket& dialog = Open();
    QTableView& list = FileList(dialog);
    QWidget* viewport = list.viewport();
    const auto drag = [&](int from, QPoint to) { DragRows(list, RowCentre(from), to); };
    drag(0, RowCentre(2) + QPoint(0, 4));  // below the middle of the last row: after it
    const std::vector<BatchLine> moved = {kThreeRows[1], kThreeRows[2], kThreeRows[0]};
    EXPECT_EQ(ListedRows(dialog), moved);
    EXPECT_EQ(m_host.m_lines, LinesOf(moved));
    EXPECT_EQ(SelectedRows(list), std::vector<int>{2});

    drag(2, RowCentre(0) - QPoint(0, 4));  // above the middle of the first row: before it
    EXPECT_EQ(ListedRows(dialog), kThreeRows);

    QTest::mouseClick(viewport, Qt::LeftButton, {}, RowCentre(1));  // a click moves nothing
    EXPECT_EQ(ListedRows(dialog), kThreeRows);

    Click(dialog, IDC_BATCH_RUN);  // the rows a run reads stay in place
    drag(0, RowCentre(2) + QPoint(0, 4));
    EXPECT_EQ(ListedRows(dialog), kThreeRows);
    EXPECT_EQ(m_host.m_lines, LinesOf(kThreeRows));
}

// A drag used to leave the list waiting for a release: the next drag moved
// nothing and selected every row, and the next click selected a range from
// the row the last drag started on, so 削除 removed four rows instead of one.
TEST_F(BatchDialog, AfterTwoDragsAClickSelectsOneRowAndDeleteRemovesIt) {
    std::vector<BatchLine> rows = kThreeRows;
    rows.push_back({"d.qvf", "/data/d.qvf", "0"});
    rows.push_back({"e.qvf", "/data/e.qvf", "0"});
    CMpacket& dialog = Open(rows);
    QTableView& list = FileList(dialog);
    DragRows(list, RowCentre(0), RowCentre(2) + QPoint(0, 4));  // b c a d e
    DragRows(list, RowCentre(3), RowCentre(0) - QPoint(0, 4));  // d b c a e
    std::vector<BatchLine> dragged = {rows[3], rows[1], rows[2], rows[0], rows[4]};
    EXPECT_EQ(ListedRows(dialog), dragged);
    EXPECT_EQ(SelectedRows(list), std::vector<int>{0});

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(4));
    EXPECT_EQ(SelectedRows(list), std::vector<int>{4});
    Click(dialog, IDC_BATCH_DELETE);
    dragged.pop_back();
    EXPECT_EQ(ListedRows(dialog), dragged);
    EXPECT_EQ(m_host.m_lines, LinesOf(dragged));
}

TEST_F(BatchDialog, ADoubleClickEditsTheRow) {
    CMpacket& dialog = Open();
    QWidget* viewport = FileList(dialog).viewport();
    InNextModal<CMpline>([](CMpline& line) {
        EXPECT_EQ(FindControl<QLineEdit>(line, IDC_LINE_FILE_NAME)->text(), "/data/b.qvf");
        EXPECT_EQ(FindControl<QLineEdit>(line, IDC_LINE_INTERVAL)->text(), "0");
        FindControl<QLineEdit>(line, IDC_LINE_INTERVAL)->setText("42");
        Click(line, IDOK);
    });
    DoubleClick(viewport, RowCentre(1, 2));
    std::vector<BatchLine> rows = kThreeRows;
    rows[1].interval = "42";
    EXPECT_EQ(ListedRows(dialog), rows);
    EXPECT_EQ(m_host.m_lines, LinesOf(rows));

    Click(dialog, IDC_BATCH_RUN);  // no editing while a run reads the rows
    DoubleClick(viewport, RowCentre(1, 2));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(BatchDialog, APathCutShortShowsWholeAsATooltip) {
    const std::string longPath = "/data/" + std::string(200, 'x') + "/deep.qvf";
    CMpacket& dialog = Open({{"deep.qvf", longPath, "0"}});
    QWidget* viewport = FileList(dialog).viewport();
    const QPoint at = RowCentre(0, 1);
    QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &help);
    EXPECT_EQ(QToolTip::text(), QString::fromStdString(longPath));
    QToolTip::hideText();
}

}  // namespace
