// Batch runs through the real dialog and the main view's own sending, inside
// a private network namespace the test makes (it needs root and skips
// without it). Files differ by payload length, so the capture tells which
// row was sent.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

#include "AppTestSupport.h"
#include "BatchDialogDriver.h"
#include "CMpacket.h"
#include "DefinitionFile.h"
#include "MessageBoxAnswerer.h"
#include "NetworkNamespace.h"
#include "SendTestSupport.h"

namespace {

constexpr char kRunning[] = "処理中です。先に停止してください。";
constexpr char kOpenFailed[] = "ファイルのオープンに失敗しました。";

// Waits for frames while the dialog goes on with its rows and pauses.
bool WaitForFrames(FrameCapture& capture, size_t count) {
    return QTest::qWaitFor([&] { return capture.WaitFor(count, std::chrono::milliseconds(0)); },
                           5000);
}

// A main window sending on the namespace's veth, and a batch dialog over it.
class BatchRun {
public:
    BatchRun() : m_window(ListInterfaces()) { View().m_deviceName = kSendDevice; }

    CQuorvelinView& View() { return m_window.View(); }
    MainWindowFixture& Window() { return m_window; }

    // The row of a frame definition file saved under name.
    BatchLine Row(const char* name, FrameDefinition def, const char* interval) {
        const std::string path = m_directory.filePath(name).toStdString();
        EXPECT_TRUE(SaveDefinitionFile(path, def).ok);
        return {name, path, interval};
    }
    BatchLine MissingRow(const char* interval) {
        return {"missing.qvf", m_directory.filePath("missing.qvf").toStdString(), interval};
    }

    CMpacket& Open(const std::vector<BatchLine>& rows) {
        View().m_batchLines = LinesOf(rows);
        m_dialog = std::make_unique<CMpacket>(&View(), View());
        m_dialog->show();
        return *m_dialog;
    }

    void Close() { m_dialog.reset(); }

    bool WaitUntilEnded() {
        return QTest::qWaitFor([this] { return !m_dialog->IsRunning(); }, 10000);
    }

private:
    static InterfaceDiscovery ListInterfaces() {
        RecordingSink sink;
        return DiscoverInterfaces(sink);
    }

    QTemporaryDir m_directory;
    MainWindowFixture m_window;
    std::unique_ptr<CMpacket> m_dialog;
};

TEST(BatchRun, RowsAreSentInTurnAndTheLastIntervalIsNotWaited) {
    QV_REQUIRE_PRIVATE_NETWORK();
    FrameCapture capture(kCaptureDevice);
    BatchRun run;
    const FrameDefinition first = MakeTestDefinition(2, 0, 18);
    FrameDefinition last = MakeTestDefinition(1, 777, 30);
    last.m_transportLayer = Raw;
    CMpacket& dialog =
        run.Open({run.Row("first.qvf", first, "100"), run.Row("last.qvf", last, "600000")});
    Click(dialog, IDC_BATCH_RUN);
    EXPECT_TRUE(dialog.IsRunning());
    EXPECT_TRUE(ListButtonsEnabled(dialog, false));
    for (int id : {IDC_BATCH_LIST, IDC_BATCH_REPEAT, IDC_BATCH_STOP})
        EXPECT_TRUE(FindControl(dialog, id)->isEnabled()) << id;
    EXPECT_TRUE(FindControl<QPushButton>(dialog, IDC_BATCH_STOP)->isDefault());
    EXPECT_EQ(dialog.GetHotItem(), 0);

    ASSERT_TRUE(run.WaitUntilEnded());
    EXPECT_EQ(capture.Collect(3), (std::vector<Bytes>{BuiltFrame(first, 0), BuiltFrame(first, 0),
                                                      BuiltFrame(last, 0)}));
    EXPECT_TRUE(ListButtonsEnabled(dialog, true));
    EXPECT_TRUE(FindControl<QPushButton>(dialog, IDC_BATCH_STOP)->isDefault());
    EXPECT_EQ(dialog.GetHotItem(), 1);
    // The main form shows the last file read; the document is not touched.
    EXPECT_EQ(run.Window().Control<QLineEdit>(IDC_FRAME_COUNT).text(), "1");
    EXPECT_EQ(run.Window().Control<QLineEdit>(IDC_INTERVAL).text(), "777");
    EXPECT_TRUE(run.Window().Control<QRadioButton>(IDC_TRANSPORT_RAW).isChecked());
    EXPECT_TRUE(run.Window().Frame().GetDocument().GetPathName().isEmpty());
}

// With 受信確認, each row's run is stamped and counted on its own, and the
// next row waits for the report of the one before.
TEST(BatchRun, EachRowIsCountedWithTheReceiveCheckAndReportedAtTheEnd) {
    QV_REQUIRE_PRIVATE_NETWORK();
    BatchRun run;
    run.View().m_receiveCheck = 1;
    run.View().m_receiveDeviceName = kCaptureDevice;
    CMpacket& dialog = run.Open({run.Row("three.qvf", MakeTestDefinition(3, 0, 40), "0"),
                                 run.Row("two.qvf", MakeTestDefinition(2, 0, 50), "0")});
    MessageBoxAnswerer boxes;
    Click(dialog, IDC_BATCH_RUN);
    ASSERT_TRUE(run.WaitUntilEnded());
    // One box at the batch's end: the rows ran on without a click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.Texts().isEmpty(); }, 5000));
    ASSERT_EQ(boxes.Texts().size(), 1) << boxes.Texts().join("|").toStdString();
    const QString& reports = boxes.Texts()[0];
    const qsizetype first = reports.indexOf("\n送信 3、受信 3、損失 0、重複 0、順序違い 0\n");
    const qsizetype second = reports.indexOf("\n送信 2、受信 2、損失 0、重複 0、順序違い 0\n");
    const qsizetype sum = reports.indexOf("受信確認の合計 (2 回の送信)\n送信 5、受信 5、損失 0、重複 0、順序違い 0\n遅延 (ミリ秒): 最小 ");
    EXPECT_GE(first, 0) << reports.toStdString();
    EXPECT_GT(second, first) << reports.toStdString();
    EXPECT_GT(sum, second) << reports.toStdString();
    EXPECT_EQ(dialog.GetHotItem(), 1);
}

TEST(BatchRun, RepeatGoesBackToTheFirstRowAndStopInAPauseEndsAtOnce) {
    QV_REQUIRE_PRIVATE_NETWORK();
    FrameCapture capture(kCaptureDevice);
    BatchRun run;
    CMpacket& dialog = run.Open({run.Row("one.qvf", MakeTestDefinition(1, 0), "400")});
    Click(dialog, IDC_BATCH_REPEAT);
    Click(dialog, IDC_BATCH_RUN);
    ASSERT_TRUE(WaitForFrames(capture, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.IsPausing(); }, 5000));
    const size_t sent = capture.Collect(0, std::chrono::milliseconds(0)).size();

    Click(dialog, IDC_BATCH_STOP);
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_FALSE(dialog.IsPausing());
    EXPECT_TRUE(ListButtonsEnabled(dialog, true));
    EXPECT_EQ(capture.Collect(sent + 1, std::chrono::milliseconds(800)).size(), sent);
}

TEST(BatchRun, ADialogGoneMidRunLeavesNoBatchBehind) {
    QV_REQUIRE_PRIVATE_NETWORK();
    BatchRun run;
    const BatchLine row = run.Row("one.qvf", MakeTestDefinition(1, 0), "600000");
    CMpacket& dialog = run.Open({row, row});
    Click(dialog, IDC_BATCH_RUN);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.IsPausing(); }, 5000));
    run.Close();
    EXPECT_FALSE(run.Open({}).IsPausing());
    // The window's own 停止 asks again: no batch holds it.
    run.View().m_definition = MakeTestDefinition(0, 20);
    run.View().UpdateData(false);
    Click(run.View(), IDC_SEND);
    MessageBoxAnswerer boxes;
    boxes.AnswerNext(QMessageBox::Ok);
    Click(run.View(), IDC_STOP);
    EXPECT_EQ(boxes.Texts(), QStringList{"送信中です。停止しますか？"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run.View().m_sending; }, 5000));
}

TEST(BatchRun, StopDuringASendEndsWhenTheWorkerReports) {
    QV_REQUIRE_PRIVATE_NETWORK();
    FrameCapture capture(kCaptureDevice);
    BatchRun run;
    const FrameDefinition untilStopped = MakeTestDefinition(0, 20, 18);
    CMpacket& dialog = run.Open({run.Row("until.qvf", untilStopped, "0"),
                                 run.Row("never.qvf", MakeTestDefinition(1, 0, 30), "0")});
    Click(dialog, IDC_BATCH_REPEAT);
    Click(dialog, IDC_BATCH_RUN);
    ASSERT_TRUE(WaitForFrames(capture, 2));
    {
        MessageBoxAnswerer boxes;
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        EXPECT_EQ(boxes.Texts(), (QStringList{kRunning, kRunning}));
        EXPECT_TRUE(dialog.isVisible());
    }

    Click(dialog, IDC_BATCH_STOP);
    EXPECT_TRUE(dialog.IsRunning()) << "ends once the worker has reported";
    ASSERT_TRUE(run.WaitUntilEnded());
    EXPECT_TRUE(ListButtonsEnabled(dialog, true));
    for (const Bytes& frame : capture.Collect(0))
        ASSERT_EQ(frame, BuiltFrame(untilStopped, 0)) << "the second row is never sent";
}

TEST(BatchRun, RepeatTakesEffectWhenTheLastRowEnds) {
    QV_REQUIRE_PRIVATE_NETWORK();
    FrameCapture capture(kCaptureDevice);
    BatchRun run;
    CMpacket& dialog = run.Open({run.Row("three.qvf", MakeTestDefinition(3, 150), "0")});
    Click(dialog, IDC_BATCH_RUN);
    ASSERT_TRUE(WaitForFrames(capture, 1));
    Click(dialog, IDC_BATCH_REPEAT);  // ticked during the only row: a second round
    ASSERT_TRUE(WaitForFrames(capture, 4));
    Click(dialog, IDC_BATCH_REPEAT);  // cleared during it: that round is the last
    ASSERT_TRUE(run.WaitUntilEnded());
    EXPECT_EQ(capture.Collect(7, std::chrono::milliseconds(500)).size(), 6u);
}

TEST(BatchRun, AListedFileThatCannotBeReadEndsTheRun) {
    QV_REQUIRE_PRIVATE_NETWORK();
    BatchRun run;
    const BatchLine good = run.Row("good.qvf", MakeTestDefinition(1, 0), "");  // no pause
    const BatchLine truncated = {"cut.qvf", good.fullPath + ".cut", "0"};
    // What a failed copy leaves: it used to send the previous row's frames again.
    const BatchLine empty = {"empty.qvf", good.fullPath + ".empty", "0"};
    std::ofstream(empty.fullPath, std::ios::binary).close();
    // The system's text, then the file and the reason beneath.
    const std::string missing =
        std::string(kOpenFailed) + "\n\n" + run.MissingRow("0").fullPath + " was not found.";
    {
        std::ifstream in(good.fullPath, std::ios::binary);
        std::ofstream(truncated.fullPath, std::ios::binary)
            << std::string(std::istreambuf_iterator<char>(in), {}).substr(0, 10);
    }
    struct Case {
        const char* what;
        std::vector<BatchLine> rows;
        std::string message;
        size_t frames;
    };
    const Case cases[] = {
        {"missing after a sent row", {good, run.MissingRow("0")}, missing, 1},
        {"missing first row", {run.MissingRow("0"), good}, missing, 0},
        {"not a frame definition",
         {truncated, good},
         truncated.fullPath + "\nUnexpected file format.",
         0},
        {"empty after a sent row", {good, empty}, empty.fullPath + "\nUnexpected file format.", 1},
    };
    for (const Case& c : cases) {
        FrameCapture capture(kCaptureDevice);
        CMpacket& dialog = run.Open(c.rows);
        MessageBoxAnswerer boxes;
        Click(dialog, IDC_BATCH_RUN);
        ASSERT_TRUE(run.WaitUntilEnded()) << c.what;
        EXPECT_EQ(boxes.Texts(), QStringList{QString::fromStdString(c.message)}) << c.what;
        EXPECT_EQ(capture.Collect(c.frames, std::chrono::milliseconds(300)).size(), c.frames)
            << c.what;
        EXPECT_TRUE(ListButtonsEnabled(dialog, true)) << c.what;
        EXPECT_FALSE(dialog.IsPausing()) << c.what;
    }
}

// With 繰り返し on, the open failure used to come back for every row.
TEST(BatchRun, AnInterfaceThatDoesNotOpenEndsTheBatchWithOneMessage) {
    QV_REQUIRE_PRIVATE_NETWORK();
    BatchRun run;
    run.View().m_deviceName.clear();
    const BatchLine row = run.Row("any.qvf", MakeTestDefinition(1, 0), "0");
    CMpacket& dialog = run.Open({row, row});
    Click(dialog, IDC_BATCH_REPEAT);
    MessageBoxAnswerer boxes;
    Click(dialog, IDC_BATCH_RUN);
    ASSERT_TRUE(run.WaitUntilEnded());
    // With no interface chosen nothing starts, and the batch ends at once.
    QTest::qWait(100);
    EXPECT_EQ(boxes.Texts(),
              QStringList{"Winpcapのオープンに失敗しました。\n\nno interface chosen"});
    EXPECT_TRUE(ListButtonsEnabled(dialog, true));
    EXPECT_TRUE(FindControl<QPushButton>(run.View(), IDC_SEND)->isEnabled());
}

TEST(BatchRun, RunIsRefusedWhileTheMainWindowSends) {
    QV_REQUIRE_PRIVATE_NETWORK();
    FrameCapture capture(kCaptureDevice);
    BatchRun run;
    run.View().m_definition = MakeTestDefinition(0, 20);
    run.View().UpdateData(false);
    Click(run.View(), IDC_SEND);
    ASSERT_TRUE(WaitForFrames(capture, 1));

    CMpacket& dialog = run.Open({run.Row("any.qvf", MakeTestDefinition(1, 0), "0")});
    MessageBoxAnswerer boxes;
    Click(dialog, IDC_BATCH_RUN);
    EXPECT_EQ(boxes.Texts(), QStringList{"送信中です。送信が終わってから実行してください。"});
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_TRUE(ListButtonsEnabled(dialog, true));

    boxes.AnswerNext(QMessageBox::Ok);  // the main window asks before stopping
    Click(run.View(), IDC_STOP);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run.View().m_sending; }, 5000));
}

// 送信 in the main window is free during a batch's pause; the next row then
// finds the worker busy and the batch ends instead of waiting on that run.
TEST(BatchRun, ARowThatFindsTheMainWindowSendingEndsTheBatch) {
    QV_REQUIRE_PRIVATE_NETWORK();
    FrameCapture capture(kCaptureDevice);
    BatchRun run;
    CMpacket& dialog = run.Open({run.Row("one.qvf", MakeTestDefinition(1, 0), "300"),
                                 run.Row("two.qvf", MakeTestDefinition(1, 0, 30), "0")});
    Click(dialog, IDC_BATCH_RUN);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.IsPausing(); }, 5000));
    run.View().m_definition = MakeTestDefinition(0, 20);
    run.View().UpdateData(false);
    Click(run.View(), IDC_SEND);
    ASSERT_TRUE(run.WaitUntilEnded());
    EXPECT_TRUE(run.View().m_sending) << "the main window's run goes on";
    EXPECT_TRUE(ListButtonsEnabled(dialog, true));

    MessageBoxAnswerer boxes;
    boxes.AnswerNext(QMessageBox::Ok);  // no batch: the window asks before stopping
    Click(run.View(), IDC_STOP);
    EXPECT_EQ(boxes.Texts(), QStringList{"送信中です。停止しますか？"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run.View().m_sending; }, 5000));
}

TEST(BatchRun, CtrlBShowsTheSameRowsEachTimeWithRepeatCleared) {
    MainWindowFixture window;
    const std::vector<BatchLine> rows = {{"a.qvf", "/data/a.qvf", "1000"},
                                         {"b.qvf", "/data/b.qvf", "20"}};
    window.View().m_batchLines = LinesOf(rows);
    for (int showing = 0; showing < 2; ++showing) {
        InNextModal<CMpacket>([&](CMpacket& dialog) {
            EXPECT_EQ(dialog.parentWidget(), &window.View());
            EXPECT_EQ(ListedRows(dialog), rows);
            auto& repeat = *FindControl<QCheckBox>(dialog, IDC_BATCH_REPEAT);
            EXPECT_FALSE(repeat.isChecked());
            Click(dialog, IDC_BATCH_REPEAT);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        window.Trigger(ID_BATCH_SEND);
    }
    EXPECT_EQ(window.View().m_batchLines, LinesOf(rows));
}

}  // namespace
