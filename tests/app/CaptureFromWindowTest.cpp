#include <gtest/gtest.h>
#include <pcap/pcap.h>

#include <QDropEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMimeData>
#include <QProgressDialog>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "AppTestSupport.h"
#include "CCaptureFrames.h"
#include "CapturedFrames.h"
#include "DefinitionFile.h"
#include "FileDialog.h"
#include "MessageBoxAnswerer.h"
#include "ModalScript.h"
#include "SendTestSupport.h"
#include "resource.h"

namespace {

std::vector<Bytes> ReadFrames(const QString& path) {
    std::vector<Bytes> frames;
    char error[PCAP_ERRBUF_SIZE];
    pcap_t* file = pcap_open_offline(path.toStdString().c_str(), error);
    EXPECT_NE(file, nullptr) << error;
    if (file == nullptr)
        return frames;
    pcap_pkthdr* header = nullptr;
    const u_char* bytes = nullptr;
    while (pcap_next_ex(file, &header, &bytes) == 1)
        frames.emplace_back(bytes, bytes + header->caplen);
    pcap_close(file);
    return frames;
}

QTableView& FrameList(CCaptureFrames& dialog) {
    return *FindControl<QTableView>(dialog, IDC_CAPTURE_FRAME_LIST);
}

void WaitForList(const CCaptureFrames& dialog) {
    while (dialog.IsListing())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The rows of the finished list as they read: number, length, summary.
QStringList ListedRows(CCaptureFrames& dialog) {
    WaitForList(dialog);
    const QAbstractItemModel& model = *FrameList(dialog).model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.data(model.index(row, column)).toString();
        rows << cells.join(' ');
    }
    return rows;
}

// Picks the row of frame number in the frame list, as a click does, then OK.
void ChooseFrame(CCaptureFrames& dialog, int number) {
    WaitForList(dialog);
    QTableView& list = FrameList(dialog);
    const QModelIndex row = list.model()->index(number - 1, 0);
    list.scrollTo(row);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(row).center());
    QTest::mouseClick(FindControl<QAbstractButton>(dialog, IDOK), Qt::LeftButton);
}

class CaptureFromWindowTest : public testing::Test {
protected:
    void SetUp() override {
        for (const CapturedCase& c : m_table)
            m_frames.push_back(c.bytes);
        m_frames.push_back(Bytes(10, 0xAB));  // shorter than an Ethernet header
        WritePcapng(m_capture.toStdString(), m_frames);
        SetFileDialogAnswerForTesting([this](const FileDialogRequest& request) {
            m_requests.push_back(request);
            return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        });
    }
    void TearDown() override { SetFileDialogAnswerForTesting({}); }

    QString PathOf(const char* name) const { return m_dir.filePath(name); }
    void SetFrameCount(const char* text) {
        QLineEdit& count = m_window.Control<QLineEdit>(IDC_FRAME_COUNT);
        count.selectAll();
        QTest::keyClicks(&count, text);
    }
    Bytes FormFrame() { return BuiltFrame(m_window.View().m_definition, 0); }
    bool Dropped(const QString& path, QEvent::Type type) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        std::unique_ptr<QDropEvent> event;
        if (type == QEvent::DragEnter)
            event = std::make_unique<QDragEnterEvent>(QPoint(20, 20), Qt::CopyAction, &data,
                                                      Qt::LeftButton, Qt::NoModifier);
        else
            event = std::make_unique<QDropEvent>(QPointF(20, 20), Qt::CopyAction, &data,
                                                 Qt::LeftButton, Qt::NoModifier);
        event->setAccepted(false);
        QApplication::sendEvent(&m_window.Frame(), event.get());
        return event->isAccepted();
    }

    QTemporaryDir m_dir;
    MainWindowFixture m_window;
    std::vector<CapturedCase> m_table = CapturedFrameTable();
    std::vector<Bytes> m_frames;
    QString m_capture = PathOf("frames.pcapng");
    QStringList m_answers;
    std::vector<FileDialogRequest> m_requests;
};

TEST_F(CaptureFromWindowTest, ImportListsTheFramesAndTheChosenOneReplacesTheDefinition) {
    ASSERT_TRUE(
        SaveDefinitionFile(PathOf("named.qvf").toStdString(), m_window.View().m_definition).ok);
    ASSERT_TRUE(m_window.Frame().OpenDocumentFile(PathOf("named.qvf")));
    SetFrameCount("25");

    m_answers = {m_capture};
    QStringList rows;
    InNextModal<CCaptureFrames>([&](CCaptureFrames& dialog) {
        rows = ListedRows(dialog);
        ChooseFrame(dialog, 4);
    });
    m_window.Trigger(ID_FILE_IMPORT_CAPTURE);

    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].mode, FileDialogRequest::Open);
    EXPECT_EQ(m_requests[0].title, "キャプチャから読み込み");
    EXPECT_TRUE(m_requests[0].filter.startsWith("キャプチャファイル(*.pcap *.pcapng)"));
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(m_frames.size()));
    EXPECT_EQ(rows[0], "1 47 Ethernet IPv4 UDP 192.0.2.1:1024 > 198.51.100.2:1024");

    EXPECT_EQ(FormFrame(), m_frames[3]);
    EXPECT_TRUE(m_window.Control<QRadioButton>(IDC_NETWORK_IPV6).isChecked());
    EXPECT_TRUE(m_window.Control<QRadioButton>(IDC_TRANSPORT_TCP).isChecked());
    EXPECT_EQ(m_window.Control<QLineEdit>(IDC_FRAME_COUNT).text(), "1");
    EXPECT_EQ(m_window.Frame().windowTitle(), "Quorvelin - Untitled");

    // Untitled: saving asks for a name.
    m_answers = {PathOf("imported.qvf")};
    m_window.Trigger(ID_FILE_SAVE);
    ASSERT_EQ(m_requests.size(), 2u);
    EXPECT_EQ(m_requests[1].title, "Save As");
    FrameDefinition saved;
    ASSERT_TRUE(LoadDefinitionFile(PathOf("imported.qvf").toStdString(), saved).ok);
    EXPECT_EQ(BuiltFrame(saved, 0), m_frames[3]);
}

TEST_F(CaptureFromWindowTest, AnImportThatIsRefusedOrCancelledChangesNothing) {
    QFile text(PathOf("text.pcap"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a capture\n");
    text.close();
    const Bytes before = FormFrame();
    MessageBoxAnswerer boxes;

    m_answers = {text.fileName()};
    m_window.Trigger(ID_FILE_IMPORT_CAPTURE);
    m_answers = {m_capture};  // the frame shorter than an Ethernet header
    InNextModal<CCaptureFrames>(
        [&](CCaptureFrames& dialog) { ChooseFrame(dialog, static_cast<int>(m_frames.size())); });
    m_window.Trigger(ID_FILE_IMPORT_CAPTURE);
    m_answers = {m_capture};
    InNextModal<CCaptureFrames>([](CCaptureFrames& dialog) {
        QTest::mouseClick(FindControl<QAbstractButton>(dialog, IDCANCEL), Qt::LeftButton);
    });
    m_window.Trigger(ID_FILE_IMPORT_CAPTURE);
    m_answers = {};  // the file dialog cancelled
    m_window.Trigger(ID_FILE_IMPORT_CAPTURE);
    m_answers = {PathOf("gone.pcap")};
    m_window.Trigger(ID_FILE_IMPORT_CAPTURE);

    // Each names its file beneath, as the other file messages do, and only
    // once when the reason names it already.
    ASSERT_EQ(boxes.Texts().size(), 3);
    EXPECT_EQ(boxes.Texts()[2].count(PathOf("gone.pcap")), 1) << boxes.Texts()[2].toStdString();
    EXPECT_TRUE(
        boxes.Texts()[0].startsWith("キャプチャファイル(pcap/pcapng)として読み込めません。"));
    EXPECT_TRUE(boxes.Texts()[0].endsWith("\n\n" + text.fileName()));
    EXPECT_EQ(
        boxes.Texts()[1],
        QStringLiteral(
            "フレーム %1 は 10 バイトで、イーサネットヘッダ(14 バイト)より短いため読み込めません。")
                .arg(m_frames.size()) +
            "\n\n" + m_capture);
    EXPECT_EQ(FormFrame(), before);
}

TEST_F(CaptureFromWindowTest, TheFramesOfEveryInterfaceAreListedAndTheEthernetOnesImport) {
    const Bytes rawIp(m_frames[0].begin() + 14, m_frames[0].end());
    WritePcapngInterfaces(m_capture.toStdString(), {1, 101},
                          {{0, m_frames[0]}, {1, rawIp}, {0, m_frames[7]}});
    m_answers = {m_capture};
    QStringList rows;
    InNextModal<CCaptureFrames>([&](CCaptureFrames& dialog) {
        rows = ListedRows(dialog);
        ChooseFrame(dialog, 3);
    });
    m_window.Trigger(ID_FILE_IMPORT_CAPTURE);
    EXPECT_EQ(rows, QStringList({"1 47 Ethernet IPv4 UDP 192.0.2.1:1024 > 198.51.100.2:1024",
                                 "2 33 イーサネット以外(リンク種別 RAW)",
                                 "3 42 Ethernet ARP 192.0.2.1 > 192.0.2.2 operation 2"}));
    EXPECT_EQ(FormFrame(), m_frames[7]);
}

TEST_F(CaptureFromWindowTest, WhenTheListEndsABreakIsReportedOverItAndNoFramesCloseIt) {
    const QString cut = PathOf("cut.pcap");
    WriteClassicPcap(cut.toStdString(), {m_frames[0], m_frames[1]});
    ASSERT_TRUE(QFile::resize(cut, 24 + 16 + 47 + 16 + 20));  // the second frame breaks off
    const QString empty = PathOf("empty.pcap");
    WriteClassicPcap(empty.toStdString(), {});
    MessageBoxAnswerer boxes;

    m_answers = {cut};
    QStringList rows;
    int boxesWhileOpen = 0;
    InNextModal<CCaptureFrames>([&](CCaptureFrames& dialog) {
        rows = ListedRows(dialog);
        boxesWhileOpen = static_cast<int>(boxes.Texts().size());
        ChooseFrame(dialog, 1);
    });
    m_window.Trigger(ID_FILE_IMPORT_CAPTURE);
    EXPECT_EQ(rows.size(), 1);
    EXPECT_EQ(boxesWhileOpen, 1);
    EXPECT_EQ(FormFrame(), m_frames[0]) << "the frames before the break stay importable";

    m_answers = {empty};
    bool closed = false;
    InNextModal<CCaptureFrames>([&](CCaptureFrames& dialog) {
        WaitForList(dialog);
        closed = !dialog.isVisible();
        if (!closed)
            dialog.reject();
    });
    m_window.Trigger(ID_FILE_IMPORT_CAPTURE);
    EXPECT_TRUE(closed);
    ASSERT_EQ(boxes.Texts().size(), 2);
    EXPECT_TRUE(boxes.Texts()[0].startsWith("キャプチャファイルを最後まで読めません。\n"))
        << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(boxes.Texts()[0].endsWith("\n\n" + cut));
    EXPECT_EQ(boxes.Texts()[1], "このキャプチャにはフレームがありません。\n\n" + empty);
    EXPECT_EQ(FormFrame(), m_frames[0]);
}

TEST_F(CaptureFromWindowTest, StoppingTheListKeepsTheFramesFoundSoFarWithTheirNumbersWhole) {
    // Two million headers alone: far more than the list finds before the stop.
    constexpr int kFrames = 2000000;
    const Bytes frame = HexBytes("0200c0000202 0200c0000201 88b5");
    std::string file(kFrames * (16 + frame.size()) + 24, '\0');
    const Bytes header = HexBytes("d4c3b2a1 0200 0400 00000000 00000000 00000400 01000000");
    std::copy(header.begin(), header.end(), file.begin());
    for (size_t at = 24; at < file.size(); at += 16 + frame.size()) {
        file[at + 8] = file[at + 12] = static_cast<char>(frame.size());
        std::copy(frame.begin(), frame.end(), file.begin() + static_cast<ptrdiff_t>(at + 16));
    }
    QFile out(PathOf("many.pcap"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.data(), static_cast<qint64>(file.size()));
    out.close();

    m_answers = {out.fileName()};
    int listed = 0;
    InNextModal<CCaptureFrames>([&](CCaptureFrames& dialog) {
        EXPECT_TRUE(FindControl(dialog, IDC_CAPTURE_FRAME_PROGRESS)->isVisible());
        QTest::mouseClick(FindControl<QAbstractButton>(dialog, IDC_CAPTURE_FRAME_STOP),
                          Qt::LeftButton);
        WaitForList(dialog);
        QTableView& list = FrameList(dialog);
        listed = list.model()->rowCount();
        EXPECT_EQ(dialog.findChild<QLabel*>("fileLine")->text(),
                  QStringLiteral("many.pcap: %1 フレーム (一覧の作成を中止しました)").arg(listed));
        EXPECT_FALSE(FindControl(dialog, IDC_CAPTURE_FRAME_PROGRESS)->isVisible());
        list.scrollToBottom();
        const QAbstractItemView& view = list;
        EXPECT_GE(list.columnWidth(0), view.sizeHintForColumn(0)) << "the number is cut off";
        if (listed > 0) {
            EXPECT_EQ(list.model()->data(list.model()->index(listed - 1, 1)).toString(), "14");
        }
        dialog.reject();
    });
    MessageBoxAnswerer boxes;
    m_window.Trigger(ID_FILE_IMPORT_CAPTURE);
    EXPECT_LT(listed, kFrames);
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('\n').toStdString();
}

TEST_F(CaptureFromWindowTest, ExportWritesTheFramesOfARun) {
    SetFrameCount("3");
    m_window.View().m_definition.m_headers.m_udp.m_dstIncrement = 7;
    m_answers = {PathOf("run.pcap")};
    m_window.Trigger(ID_FILE_EXPORT_CAPTURE);

    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].mode, FileDialogRequest::Save);
    EXPECT_EQ(m_requests[0].title, "キャプチャに書き出し");
    EXPECT_EQ(m_requests[0].defaultSuffix, "pcap");
    EXPECT_EQ(m_requests[0].proposedName, "Untitled.pcap");
    const std::vector<Bytes> frames = ReadFrames(PathOf("run.pcap"));
    ASSERT_EQ(frames.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(frames[i], BuiltFrame(m_window.View().m_definition, i)) << i;
    EXPECT_NE(frames[0], frames[1]);
}

TEST_F(CaptureFromWindowTest, ExportOfARunUntilStoppedAsksHowManyFrames) {
    SetFrameCount("0");
    m_answers = {PathOf("asked.pcap")};
    InNextModal<QInputDialog>([](QInputDialog& dialog) {
        dialog.setIntValue(4);
        dialog.accept();
    });
    m_window.Trigger(ID_FILE_EXPORT_CAPTURE);
    EXPECT_EQ(ReadFrames(PathOf("asked.pcap")).size(), 4u);

    InNextModal<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
    m_window.Trigger(ID_FILE_EXPORT_CAPTURE);
    EXPECT_EQ(m_requests.size(), 1u) << "cancelled before the file dialog";
}

TEST_F(CaptureFromWindowTest, CancellingALargeExportRemovesTheFile) {
    SetFrameCount("500000");
    m_answers = {PathOf("large.pcap")};
    bool shown = false;
    InNextModal<QProgressDialog>([&](QProgressDialog& progress) {
        shown = true;
        QTest::mouseClick(progress.findChild<QPushButton*>(), Qt::LeftButton);
    });
    MessageBoxAnswerer boxes;
    m_window.Trigger(ID_FILE_EXPORT_CAPTURE);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(QFile::exists(PathOf("large.pcap")));
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(CaptureFromWindowTest, DroppingACaptureImportsAndADefinitionOpens) {
    EXPECT_TRUE(Dropped(m_capture, QEvent::DragEnter));
    InNextModal<CCaptureFrames>([](CCaptureFrames& dialog) { ChooseFrame(dialog, 8); });
    Dropped(m_capture, QEvent::Drop);
    EXPECT_EQ(FormFrame(), m_frames[7]);
    EXPECT_TRUE(m_window.Control<QRadioButton>(IDC_NETWORK_ARP).isChecked());

    FrameDefinition other = MakeTestDefinition(9, 0);
    ASSERT_TRUE(SaveDefinitionFile(PathOf("dropped.qvf").toStdString(), other).ok);
    EXPECT_TRUE(Dropped(PathOf("dropped.qvf"), QEvent::DragEnter));
    Dropped(PathOf("dropped.qvf"), QEvent::Drop);
    EXPECT_EQ(m_window.Frame().windowTitle(), "Quorvelin - dropped.qvf");
    EXPECT_EQ(FormFrame(), BuiltFrame(other, 0));

    FrameDefinition text = MakeTestDefinition(4, 1);
    ASSERT_TRUE(SaveDefinitionFile(PathOf("dropped.json").toStdString(), text).ok);
    EXPECT_TRUE(Dropped(PathOf("dropped.json"), QEvent::DragEnter));
    Dropped(PathOf("dropped.json"), QEvent::Drop);
    EXPECT_EQ(m_window.Frame().windowTitle(), "Quorvelin - dropped.json");
    EXPECT_EQ(FormFrame(), BuiltFrame(text, 0));

    EXPECT_FALSE(Dropped(PathOf("notes.txt"), QEvent::DragEnter));
}

}  // namespace
