#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "BatchDialogDriver.h"
#include "CMpline.h"
#include "FileDialog.h"
#include "MessageBoxAnswerer.h"

namespace {

constexpr char kNotListable[] =
    "カンマ、改行、前後の空白を含むファイル名はリストに入れられません。";

QLineEdit& Edit(const CMpline& dialog, int id) {
    return *FindControl<QLineEdit>(dialog, id);
}

TEST(CMpline, ShowsTheTextsItIsGiven) {
    const CMpline added(nullptr, "1000");
    EXPECT_EQ(added.windowTitle(), "リスト操作");
    EXPECT_EQ(Edit(added, IDC_LINE_FILE_NAME).text(), "");
    EXPECT_EQ(Edit(added, IDC_LINE_INTERVAL).text(), "1000");

    const CMpline edited(nullptr, "250", "/data/a.qvf");
    EXPECT_EQ(Edit(edited, IDC_LINE_FILE_NAME).text(), "/data/a.qvf");
    EXPECT_EQ(Edit(edited, IDC_LINE_INTERVAL).text(), "250");
}

TEST(CMpline, OkNeedsANameTheListCanHoldAndAnInterval) {
    struct OkCase {
        const char* fileName;
        const char* interval;
        const char* message;  // nullptr: the dialog closes with OK
    };
    const OkCase cases[] = {
        {"", "", "ファイル名を入力してください。"},
        {"", "5", "ファイル名を入力してください。"},
        {"a.qvf", "", "インターバルを入力してください。"},
        // What a line of the list cannot hold is refused before the dialog closes.
        {"/data/x,y.qvf", "5", kNotListable},
        {"   ", "0", kNotListable},
        {"a.qvf ", "0", kNotListable},
        {"a.qvf", "5", nullptr},
    };
    for (const OkCase& c : cases) {
        CMpline dialog(nullptr, c.interval, c.fileName);
        dialog.show();
        MessageBoxAnswerer boxes;
        QTest::keyClick(&Edit(dialog, IDC_LINE_FILE_NAME), Qt::Key_Return);
        if (c.message != nullptr) {
            EXPECT_EQ(boxes.Texts(), QStringList{c.message}) << c.fileName << "|" << c.interval;
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(Edit(dialog, IDC_LINE_FILE_NAME).text(), c.fileName);
            EXPECT_EQ(Edit(dialog, IDC_LINE_INTERVAL).text(), c.interval);
        } else {
            EXPECT_TRUE(boxes.Texts().isEmpty());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.m_fileName, c.fileName);
            EXPECT_EQ(dialog.m_interval, c.interval);
        }
    }
}

TEST(CMpline, BrowseReplacesTheTypedNameAndCancelLeavesIt) {
    CMpline dialog(nullptr, "1000");
    dialog.show();
    QTest::keyClicks(&Edit(dialog, IDC_LINE_FILE_NAME), "typed.qvf");
    std::vector<FileDialogRequest> requests;
    QString answer = "/data/chosen.qvf";
    SetFileDialogAnswerForTesting([&](const FileDialogRequest& request) {
        requests.push_back(request);
        return answer;
    });
    Click(dialog, IDC_LINE_BROWSE);
    EXPECT_EQ(Edit(dialog, IDC_LINE_FILE_NAME).text(), "/data/chosen.qvf");
    EXPECT_EQ(Edit(dialog, IDC_LINE_INTERVAL).text(), "1000");
    EXPECT_EQ(dialog.m_fileName, "") << "the member takes the text at OK";
    answer.clear();
    Click(dialog, IDC_LINE_BROWSE);
    SetFileDialogAnswerForTesting({});
    EXPECT_EQ(Edit(dialog, IDC_LINE_FILE_NAME).text(), "/data/chosen.qvf");

    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].mode, FileDialogRequest::Open);
    EXPECT_EQ(requests[0].title, "Open");
    EXPECT_EQ(requests[0].filter, "qvfファイル(*.qvf);;JSON (*.json);;All Files (*.*)");
    EXPECT_EQ(requests[0].defaultSuffix, "qvf");
}

TEST(CMpline, IntervalTakesDigitsOnlyAndCancelKeepsTheMembers) {
    CMpline dialog(nullptr, "", "/data/a.qvf");
    dialog.show();
    QLineEdit& interval = Edit(dialog, IDC_LINE_INTERVAL);
    QTest::keyClicks(&interval, "12a-3 4");
    EXPECT_EQ(interval.text(), "1234");
    EXPECT_TRUE(interval.alignment() & Qt::AlignRight);
    QTest::keyClick(&interval, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.m_interval, "");
}

}  // namespace
