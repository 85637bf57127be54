#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "AppTestSupport.h"
#include "CQuorvelinApp.h"
#include "DefinitionFile.h"
#include "FileDialog.h"
#include "MessageBoxAnswerer.h"
#include "UserSettings.h"
#include "resource.h"

namespace {

// Answers the file dialogs with the paths queued, recording what they asked.
class FileDialogAnswers {
public:
    FileDialogAnswers() {
        SetFileDialogAnswerForTesting([this](const FileDialogRequest& request) {
            m_requests.push_back(request);
            if (m_answers.isEmpty())
                return QString();
            return m_answers.takeFirst();
        });
    }
    ~FileDialogAnswers() { SetFileDialogAnswerForTesting({}); }
    void AnswerNext(const QString& path) { m_answers.append(path); }
    const std::vector<FileDialogRequest>& Requests() const { return m_requests; }

private:
    QStringList m_answers;
    std::vector<FileDialogRequest> m_requests;
};

class DocumentTest : public testing::Test {
protected:
    QString PathOf(const char* name) const { return m_dir.filePath(name); }
    void SetFrameCount(MainWindowFixture& window, const char* text) {
        QLineEdit& count = window.Control<QLineEdit>(IDC_FRAME_COUNT);
        count.selectAll();
        QTest::keyClicks(&count, text);
    }

    QTemporaryDir m_dir;
    FileDialogAnswers m_dialogs;
};

TEST_F(DocumentTest, SaveAsThenOpenAndNew) {
    MainWindowFixture window;
    SetFrameCount(window, "25");
    window.View().m_definition.m_headers.m_udp.m_srcPort = "53";

    // Saving an untitled document asks for a name, proposing "Untitled.qvf".
    m_dialogs.AnswerNext(PathOf("first.qvf"));
    window.Trigger(ID_FILE_SAVE);
    ASSERT_EQ(m_dialogs.Requests().size(), 1u);
    EXPECT_EQ(m_dialogs.Requests()[0].title, "Save As");
    EXPECT_EQ(m_dialogs.Requests()[0].proposedName, "Untitled.qvf");
    EXPECT_EQ(m_dialogs.Requests()[0].defaultSuffix, "qvf");
    EXPECT_EQ(window.Frame().windowTitle(), "Quorvelin - first.qvf");
    EXPECT_EQ(window.RecentFiles().GetFiles(), QStringList{PathOf("first.qvf")});

    // New keeps every value and only forgets the file.
    window.Trigger(ID_FILE_NEW);
    EXPECT_EQ(window.Frame().windowTitle(), "Quorvelin - Untitled");
    EXPECT_EQ(window.Control<QLineEdit>(IDC_FRAME_COUNT).text(), "25");
    EXPECT_EQ(window.View().m_definition.m_headers.m_udp.m_srcPort, "53");

    // Opening reads the file into the form and the records.
    SetFrameCount(window, "7");
    window.View().m_definition.m_headers.m_udp.m_srcPort = "99";
    m_dialogs.AnswerNext(PathOf("first.qvf"));
    window.Trigger(ID_FILE_OPEN);
    EXPECT_EQ(m_dialogs.Requests().back().title, "Open");
    EXPECT_EQ(window.Frame().windowTitle(), "Quorvelin - first.qvf");
    EXPECT_EQ(window.Control<QLineEdit>(IDC_FRAME_COUNT).text(), "25");
    EXPECT_EQ(window.View().m_definition.m_headers.m_udp.m_srcPort, "53");
    EXPECT_EQ(window.Control<QLabel>(IDC_PROGRESS).text(), "送信停止中");

    // Opening the file that is open reads nothing: edits made since stay.
    window.View().m_definition.m_headers.m_udp.m_srcPort = "80";
    m_dialogs.AnswerNext(PathOf("first.qvf"));
    window.Trigger(ID_FILE_OPEN);
    EXPECT_EQ(window.View().m_definition.m_headers.m_udp.m_srcPort, "80");

    // Save writes to the document's file without asking.
    const size_t asked = m_dialogs.Requests().size();
    window.Trigger(ID_FILE_SAVE);
    EXPECT_EQ(m_dialogs.Requests().size(), asked);
    FrameDefinition saved;
    ASSERT_TRUE(LoadDefinitionFile(PathOf("first.qvf").toStdString(), saved).ok);
    EXPECT_EQ(saved.m_headers.m_udp.m_srcPort, "80");
}

// The text form is offered beside the .qvf, saved by its name and opened by
// its content.
TEST_F(DocumentTest, SavesAndOpensTheTextForm) {
    MainWindowFixture window;
    SetFrameCount(window, "25");
    m_dialogs.AnswerNext(PathOf("text.json"));
    window.Trigger(ID_FILE_SAVE_AS);
    EXPECT_EQ(m_dialogs.Requests()[0].filter, "qvfファイル(*.qvf);;JSON (*.json);;All Files (*.*)");
    QFile saved(PathOf("text.json"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("{\n  \"frameCount\": 25,"));

    SetFrameCount(window, "7");
    window.Trigger(ID_FILE_NEW);
    m_dialogs.AnswerNext(PathOf("text.json"));
    window.Trigger(ID_FILE_OPEN);
    EXPECT_EQ(window.Frame().windowTitle(), "Quorvelin - text.json");
    EXPECT_EQ(window.Control<QLineEdit>(IDC_FRAME_COUNT).text(), "25");
}

TEST_F(DocumentTest, CancelledDialogsChangeNothing) {
    MainWindowFixture window;
    window.Trigger(ID_FILE_SAVE_AS);
    window.Trigger(ID_FILE_OPEN);
    EXPECT_EQ(m_dialogs.Requests().size(), 2u);
    EXPECT_EQ(window.Frame().windowTitle(), "Quorvelin - Untitled");
}

// The message names the file and tells whether the definition was partly
// replaced; what was read stays, and the document is left untitled.
TEST_F(DocumentTest, TruncatedFileKeepsWhatWasReadAndLeavesTheDocumentUntitled) {
    struct Case {
        const char* bytes;  // in hexadecimal
        int frameCount;
        const char* says;
    };
    const Case cases[] = {
        // Frame count 9, then two bytes of the interval.
        {"090000000000", 9,
         "The frame definition was partly replaced: the values before the fault were read."},
        // Not even the frame count.
        {"0900", 1, "The frame definition was not changed."},
    };
    for (const Case& c : cases) {
        MainWindowFixture window;
        m_dialogs.AnswerNext(PathOf("named.qvf"));
        window.Trigger(ID_FILE_SAVE_AS);
        QFile cut(PathOf("cut.qvf"));
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(QByteArray::fromHex(c.bytes));
        cut.close();

        MessageBoxAnswerer boxes;
        m_dialogs.AnswerNext(PathOf("cut.qvf"));
        window.Trigger(ID_FILE_OPEN);
        EXPECT_EQ(boxes.Texts(),
                  QStringList{"Unexpected file format.\n\n" + PathOf("cut.qvf") + "\n" + c.says});
        EXPECT_EQ(window.Frame().windowTitle(), "Quorvelin - Untitled");
        EXPECT_EQ(window.View().m_definition.m_frameCount, c.frameCount);
        EXPECT_EQ(window.View().m_definition.m_intervalMs, 1000);
        // The form still shows the old values: not all four settings were read.
        EXPECT_EQ(window.Control<QLineEdit>(IDC_FRAME_COUNT).text(), "1");
    }
}

// A value the form refuses stops the save: before, the old values were
// written although the screen showed others.
TEST_F(DocumentTest, RefusedValueWritesNothing) {
    MainWindowFixture window;
    SetFrameCount(window, "25");
    m_dialogs.AnswerNext(PathOf("kept.qvf"));
    window.Trigger(ID_FILE_SAVE_AS);
    QFile kept(PathOf("kept.qvf"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray before = kept.readAll();
    kept.close();

    SetFrameCount(window, "99999999999");
    window.View().m_definition.m_headers.m_udp.m_srcPort = "99";
    MessageBoxAnswerer boxes;
    window.Trigger(ID_FILE_SAVE);
    m_dialogs.AnswerNext(PathOf("new.qvf"));
    window.Trigger(ID_FILE_SAVE_AS);
    EXPECT_EQ(boxes.Texts(), (QStringList{"Please enter an integer.", "Please enter an integer."}));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
    EXPECT_FALSE(QFile::exists(PathOf("new.qvf")));
    EXPECT_EQ(window.Frame().windowTitle(), "Quorvelin - kept.qvf");
}

TEST_F(DocumentTest, FileThatCannotBeOpenedChangesNothing) {
    MainWindowFixture window;
    m_dialogs.AnswerNext(PathOf("named.qvf"));
    window.Trigger(ID_FILE_SAVE_AS);

    MessageBoxAnswerer boxes;
    EXPECT_FALSE(window.Frame().OpenDocumentFile(PathOf("missing.qvf")));
    EXPECT_EQ(boxes.Texts(), QStringList{PathOf("missing.qvf") + " was not found."});
    EXPECT_EQ(window.Frame().windowTitle(), "Quorvelin - named.qvf");
}

TEST_F(DocumentTest, OpenedArpDefinitionDisablesTheTransports) {
    FrameDefinition arp;
    arp.m_networkLayer = Arp;
    ASSERT_TRUE(SaveDefinitionFile(PathOf("arp.qvf").toStdString(), arp).ok);
    MainWindowFixture window;
    ASSERT_TRUE(window.Frame().OpenDocumentFile(PathOf("arp.qvf")));
    EXPECT_TRUE(window.Control<QRadioButton>(IDC_NETWORK_ARP).isChecked());
    EXPECT_FALSE(window.Control(IDC_TRANSPORT_UDP).isEnabled());
    EXPECT_FALSE(window.Control(IDC_PAYLOAD_LABEL).isEnabled());
}

TEST_F(DocumentTest, RecentFilesKeepTheLastFourInTheSettings) {
    MainWindowFixture window;
    for (const char* name : {"1.qvf", "2.qvf", "3.qvf", "4.qvf", "5.qvf", "3.qvf"}) {
        m_dialogs.AnswerNext(PathOf(name));
        window.Trigger(ID_FILE_SAVE_AS);
    }
    EXPECT_EQ(window.RecentFiles().GetFiles(),
              (QStringList{PathOf("3.qvf"), PathOf("5.qvf"), PathOf("4.qvf"), PathOf("2.qvf")}));
    window.RecentFiles().Save();
    UserSettings settings;
    EXPECT_EQ(settings.value("Recent File List/File1").toString(), PathOf("3.qvf"));
    EXPECT_EQ(settings.value("Recent File List/File4").toString(), PathOf("2.qvf"));
    RecentFileList reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.GetFiles(), window.RecentFiles().GetFiles());
}

// Settings an earlier version kept under the Windows original's company name
// move to ~/.config/Quorvelin once; the old file stays as it was.
TEST_F(DocumentTest, OldSettingsMoveWhereALinuxUserLooks) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString oldFile = config.filePath(
        "アプリケーション ウィザードで生成されたローカル アプリケーション/Quorvelin.conf");
    {
        QSettings old(oldFile, QSettings::IniFormat);
        old.setValue("Recent File List/File1", PathOf("日本語.qvf"));
        old.setValue("Recent File List/File2", PathOf("2.qvf"));
    }
    ASSERT_TRUE(QFile::exists(oldFile));
    EXPECT_EQ(UserSettingsFile(), config.filePath("Quorvelin/Quorvelin.conf"));

    MoveOldUserSettings();
    RecentFileList moved;
    moved.Load();
    EXPECT_EQ(moved.GetFiles(), (QStringList{PathOf("日本語.qvf"), PathOf("2.qvf")}));
    EXPECT_TRUE(QFile::exists(UserSettingsFile()));
    EXPECT_TRUE(QFile::exists(oldFile));

    // Once the new file exists, the old one is not read again.
    moved.Remove(PathOf("2.qvf"));
    moved.Save();
    MoveOldUserSettings();
    RecentFileList reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.GetFiles(), QStringList{PathOf("日本語.qvf")});
}

// The ファイル menu lists the recent files, numbered, newest first; choosing
// one opens it as 開く does, and one that is gone is reported and dropped.
TEST_F(DocumentTest, RecentFilesAreOfferedInTheFileMenu) {
    MainWindowFixture window;
    auto shownEntries = [&] {
        QStringList shown;
        for (int i = 0; i < RecentFileList::kSize; ++i) {
            QAction* entry = window.Frame().GetCommand(ID_FILE_MRU_FILE1 + i);
            if (entry->isVisible())
                shown << entry->text();
        }
        return shown;
    };
    EXPECT_EQ(shownEntries(), QStringList{});

    for (const char* name : {"a&b.qvf", "2.qvf", "3.qvf", "4.qvf", "5.qvf"}) {
        SetFrameCount(window, name[0] == 'a' ? "11" : "22");
        m_dialogs.AnswerNext(PathOf(name));
        window.Trigger(ID_FILE_SAVE_AS);
    }
    EXPECT_EQ(shownEntries(), (QStringList{"&1 " + PathOf("5.qvf"), "&2 " + PathOf("4.qvf"),
                                           "&3 " + PathOf("3.qvf"), "&4 " + PathOf("2.qvf")}));
    QMenu* file = window.Frame().menuBar()->actions()[0]->menu();
    ASSERT_TRUE(file->actions().contains(window.Frame().GetCommand(ID_FILE_MRU_FILE1)));

    SetFrameCount(window, "7");
    window.Frame().GetCommand(ID_FILE_MRU_FILE1 + 3)->trigger();
    EXPECT_EQ(window.Frame().windowTitle(), "Quorvelin - 2.qvf");
    EXPECT_EQ(window.Control<QLineEdit>(IDC_FRAME_COUNT).text(), "22");
    EXPECT_EQ(shownEntries()[0], "&1 " + PathOf("2.qvf"));

    ASSERT_TRUE(QFile::remove(PathOf("4.qvf")));
    MessageBoxAnswerer boxes;
    window.Frame().GetCommand(ID_FILE_MRU_FILE1 + 2)->trigger();
    EXPECT_EQ(boxes.Texts(), QStringList{PathOf("4.qvf") + " was not found."});
    EXPECT_EQ(window.Frame().windowTitle(), "Quorvelin - 2.qvf");
    EXPECT_EQ(window.RecentFiles().GetFiles(),
              (QStringList{PathOf("2.qvf"), PathOf("5.qvf"), PathOf("3.qvf")}));
    EXPECT_EQ(shownEntries().size(), 3);
}

// The file dialog has gone, but the main window is not active again yet: the
// file's message still shows over the main window, not in the screen's middle.
TEST_F(DocumentTest, AFilesMessageAfterTheFileDialogSitsOverTheMainWindow) {
    MainWindowFixture window;
    QWidget stillActive;
    stillActive.setGeometry(700, 500, 80, 80);
    SetFileDialogAnswerForTesting([&](const FileDialogRequest&) {
        stillActive.show();
        stillActive.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&stillActive));
        return PathOf("missing.qvf");
    });
    MessageBoxAnswerer boxes;
    window.Trigger(ID_FILE_OPEN);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].owner, &window.Frame());
    const QPoint offset =
        boxes.Boxes()[0].geometry.center() - window.Frame().frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
}

TEST_F(DocumentTest, CommandLineFileThatCannotBeLoadedEndsTheStart) {
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    MessageBoxAnswerer boxes;
    CQuorvelinApp app;
    EXPECT_FALSE(app.InitInstance({"quorvelin", PathOf("missing.qvf")}));
    EXPECT_TRUE(boxes.Texts().contains(PathOf("missing.qvf") + " was not found."));
}

}  // namespace
