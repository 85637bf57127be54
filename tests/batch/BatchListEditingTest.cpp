// The batch dialog's list over a fake window: rows from the host's lines,
// 追加/編集/削除 through the line dialog, 読込/保存 of list files.
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BatchDialogDriver.h"
#include "CMpacket.h"
#include "CMpline.h"
#include "FakeBatchHost.h"
#include "FileDialog.h"
#include "MessageBoxAnswerer.h"

namespace {

constexpr char kNotListable[] =
    "カンマ、改行、前後の空白を含むファイル名はリストに入れられません。";

const std::vector<BatchLine> kTwoRows = {{"a.qvf", "/data/a.qvf", "1000"},
                                         {"b.qvf", "/data/b.qvf", "20"}};

// Answers the line dialog with a file name and an interval, or cancels it.
void AnswerLineDialog(const char* fileName, const char* interval, bool ok = true) {
    InNextModal<CMpline>([=](CMpline& dialog) {
        FindControl<QLineEdit>(dialog, IDC_LINE_FILE_NAME)->setText(fileName);
        FindControl<QLineEdit>(dialog, IDC_LINE_INTERVAL)->setText(interval);
        Click(dialog, ok ? IDOK : IDCANCEL);
    });
}

class BatchListEditing : public testing::Test {
protected:
    // A dialog over the host's lines, shown.
    CMpacket& Open(const std::vector<BatchLine>& rows = {}) {
        m_host.m_lines = LinesOf(rows);
        m_dialog = std::make_unique<CMpacket>(nullptr, m_host);
        m_dialog->show();
        return *m_dialog;
    }

    void Select(std::initializer_list<int> rows) {
        QTableView& list = FileList(*m_dialog);
        list.clearSelection();
        for (int row : rows)
            list.selectionModel()->select(list.model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The rows shown and the host's lines agree, and are these.
    void ExpectRows(const std::vector<BatchLine>& rows) {
        EXPECT_EQ(ListedRows(*m_dialog), rows);
        EXPECT_EQ(m_host.m_lines, LinesOf(rows));
    }

    FakeBatchHost m_host;
    std::unique_ptr<CMpacket> m_dialog;
};

TEST_F(BatchListEditing, OpensWithTheHostsLinesInThreeColumns) {
    m_host.m_lines = {"a.qvf,/data/a.qvf,1000\n", ",/data/b.qvf,5\n", "\n"};
    CMpacket dialog(nullptr, m_host);
    EXPECT_EQ(dialog.windowTitle(), "バッチ送信");
    EXPECT_EQ(
        ListedRows(dialog),
        (std::vector<BatchLine>{{"a.qvf", "/data/a.qvf", "1000"}, {"/data/b.qvf", "5", ""}, {}}));
    const QTableView& list = FileList(dialog);
    const QStringList headings = {"ファイル名", "フルパス名", "インターバル(ミリ秒)"};
    ASSERT_EQ(list.model()->columnCount(), 3);
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(list.model()->headerData(column, Qt::Horizontal).toString(), headings[column]);
        EXPECT_EQ(list.columnWidth(column), list.contentsRect().width() * 2 / 6);
    }
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(list.showGrid());
    EXPECT_FALSE(FindControl<QCheckBox>(dialog, IDC_BATCH_REPEAT)->isChecked());
    EXPECT_EQ(dialog.GetHotItem(), -1);
}

TEST_F(BatchListEditing, AddAppendsTheResolvedRow) {
    CMpacket& dialog = Open(kTwoRows);
    InNextModal<CMpline>([&dialog](CMpline& line) {
        EXPECT_EQ(FindControl<QLineEdit>(line, IDC_LINE_FILE_NAME)->text(), "");
        EXPECT_EQ(FindControl<QLineEdit>(line, IDC_LINE_INTERVAL)->text(), "1000");
        EXPECT_EQ(line.parentWidget(), &dialog);
        FindControl<QLineEdit>(line, IDC_LINE_FILE_NAME)->setText("sub/../c.qvf");
        Click(line, IDOK);
    });
    Click(dialog, IDC_BATCH_ADD);
    std::vector<BatchLine> rows = kTwoRows;
    rows.push_back({"c.qvf", std::filesystem::current_path().string() + "/c.qvf", "1000"});
    ExpectRows(rows);

    AnswerLineDialog("/data/d.qvf", "5", /*ok=*/false);
    Click(dialog, IDC_BATCH_ADD);
    ExpectRows(rows);
}

// The line dialog refuses while it is open, with the entry still there to
// correct; nothing reaches the list.
TEST_F(BatchListEditing, ANameTheListCannotHoldIsRefusedInTheLineDialog) {
    CMpacket& dialog = Open(kTwoRows);
    for (const char* fileName : {"/data/x,y.qvf", "/data/line\nbreak.qvf", "/data/blank.qvf "}) {
        MessageBoxAnswerer boxes;
        InNextModal<CMpline>([&](CMpline& line) {
            FindControl<QLineEdit>(line, IDC_LINE_FILE_NAME)->setText(fileName);
            Click(line, IDOK);
            EXPECT_EQ(boxes.Texts(), QStringList{kNotListable}) << fileName;
            EXPECT_TRUE(line.isVisible()) << fileName;
            EXPECT_EQ(FindControl<QLineEdit>(line, IDC_LINE_FILE_NAME)->text(), fileName);
            Click(line, IDCANCEL);
        });
        Click(dialog, IDC_BATCH_ADD);
    }
    ExpectRows(kTwoRows);
}

TEST_F(BatchListEditing, EditChangesTheOneSelectedRow) {
    CMpacket& dialog = Open(kTwoRows);
    struct RefusedCase {
        std::initializer_list<int> selected;
        const char* message;
    };
    const RefusedCase refused[] = {{{0, 1}, "一行のみ選択してください。"},
                                   {{}, "行を選択してください。"}};
    for (const RefusedCase& c : refused) {
        Select(c.selected);
        MessageBoxAnswerer boxes;
        Click(dialog, IDC_BATCH_EDIT);
        EXPECT_EQ(boxes.Texts(), QStringList{c.message});
    }

    Select({1});
    InNextModal<CMpline>([](CMpline& line) {
        EXPECT_EQ(FindControl<QLineEdit>(line, IDC_LINE_FILE_NAME)->text(), "/data/b.qvf");
        EXPECT_EQ(FindControl<QLineEdit>(line, IDC_LINE_INTERVAL)->text(), "20");
        FindControl<QLineEdit>(line, IDC_LINE_FILE_NAME)->setText("/other/e.qvf");
        FindControl<QLineEdit>(line, IDC_LINE_INTERVAL)->setText("75");
        Click(line, IDOK);
    });
    Click(dialog, IDC_BATCH_EDIT);
    ExpectRows({kTwoRows[0], {"e.qvf", "/other/e.qvf", "75"}});
}

TEST_F(BatchListEditing, DeleteRemovesEverySelectedRow) {
    std::vector<BatchLine> rows = kTwoRows;
    rows.push_back({"c.qvf", "/data/c.qvf", "3"});
    rows.push_back({"d.qvf", "/data/d.qvf", "4"});
    CMpacket& dialog = Open(rows);
    Select({3, 0, 2});
    Click(dialog, IDC_BATCH_DELETE);
    ExpectRows({kTwoRows[1]});
    Click(dialog, IDC_BATCH_DELETE);  // nothing selected: nothing happens
    ExpectRows({kTwoRows[1]});
}

TEST_F(BatchListEditing, SavedListLoadsBackAndALoadThatFailsKeepsTheList) {
    QTemporaryDir directory;
    const QString path = directory.filePath("list.qvl");
    std::vector<FileDialogRequest> requests;
    QString answer;
    SetFileDialogAnswerForTesting([&](const FileDialogRequest& request) {
        requests.push_back(request);
        return answer;
    });
    const std::vector<BatchLine> rows = {kTwoRows[0], {"日本.qvf", "/データ/日本.qvf", ""}};

    CMpacket& dialog = Open(rows);
    answer = path;
    Click(dialog, IDC_BATCH_SAVE);
    std::ifstream saved(path.toStdString(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}),
              "a.qvf,/data/a.qvf,1000\r\n日本.qvf,/データ/日本.qvf,\r\n");

    Open(kTwoRows);
    Click(*m_dialog, IDC_BATCH_LOAD);
    ExpectRows(rows);

    {
        // Each failure names the file and the reason beneath the system's text.
        MessageBoxAnswerer boxes;
        answer = directory.filePath("missing.qvl");
        Click(*m_dialog, IDC_BATCH_LOAD);
        const QString loadReason = answer + " was not found.";
        answer = directory.path();
        Click(*m_dialog, IDC_BATCH_SAVE);
        const QString saveReason = "Access to " + answer + " was denied.";
        EXPECT_EQ(boxes.Texts(), (QStringList{"ファイルをオープンできません。\n\n" + loadReason,
                                              "ファイルをオープンできません。\n\n" + saveReason}));
    }
    answer.clear();  // cancelled
    Click(*m_dialog, IDC_BATCH_LOAD);
    Click(*m_dialog, IDC_BATCH_SAVE);
    SetFileDialogAnswerForTesting({});
    ExpectRows(rows);

    ASSERT_EQ(requests.size(), 6u);
    EXPECT_EQ(requests[0].mode, FileDialogRequest::Save);
    EXPECT_EQ(requests[0].title, "Save As");
    EXPECT_EQ(requests[1].mode, FileDialogRequest::Open);
    EXPECT_EQ(requests[1].title, "Open");
    for (const FileDialogRequest& request : requests) {
        EXPECT_EQ(request.filter, "qvlファイル(*.qvl);;All Files (*.*)");
        EXPECT_EQ(request.defaultSuffix, "qvl");
    }
}

TEST_F(BatchListEditing, RunWithoutRowsAsksForAFile) {
    CMpacket& dialog = Open();
    MessageBoxAnswerer boxes;
    Click(dialog, IDC_BATCH_RUN);
    EXPECT_EQ(boxes.Texts(), QStringList{"ファイルを追加してください。"});
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_EQ(m_host.m_observer, nullptr);
    EXPECT_TRUE(ListButtonsEnabled(dialog, true));
    Click(dialog, IDC_BATCH_STOP);  // no run: nothing to stop
    Click(dialog, IDOK);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
