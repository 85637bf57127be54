#include "CaptureCommands.h"

#include <sys/time.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QProgressDialog>
#include <climits>

#include "CCaptureFrames.h"
#include "CCaptureReplay.h"
#include "CaptureFrameIndex.h"
#include "CaptureImport.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "MessageBoxSink.h"
#include "MessageText.h"
#include "PcapWriter.h"
#include "RunLength.h"

namespace {

constexpr char kImportTitle[] = QT_TRANSLATE_NOOP("CaptureCommands", "キャプチャから読み込み");
constexpr char kExportTitle[] = QT_TRANSLATE_NOOP("CaptureCommands", "キャプチャに書き出し");
constexpr char kReplayTitle[] = QT_TRANSLATE_NOOP("CaptureCommands", "キャプチャを送信");
// From this many frames on, the export shows its progress and can be cancelled.
constexpr int64_t kFramesWithProgress = 100000;

// A text marked above with QT_TRANSLATE_NOOP, in the user's language.
QString Translated(const char* marked) {
    return QCoreApplication::translate("CaptureCommands", marked);
}

void ShowMessage(QWidget* parent, const std::string& text) {
    MessageBox::Show(parent, QString::fromStdString(text));
}

// The import's messages name the capture file, as the other file messages do.
void ShowFileMessage(QWidget* parent, const std::string& text, const std::string& file) {
    MessageBox::Show(parent, FileMessageText(text, file));
}

// How many frames to write (at most INT_MAX): the run's count, or for a run
// until stopped the number the user gives; 0 when the user cancels.
int64_t FramesToExport(QWidget* parent, const FrameDefinition& definition) {
    const int64_t count = FramesOfRun(definition.m_frameCount);
    if (count != 0)
        return count;
    bool ok = false;
    const int asked = QInputDialog::getInt(
        parent, Translated(kExportTitle),
        QCoreApplication::translate(
            "CaptureCommands",
            "送信フレーム数が0(停止まで送信)です。書き出すフレーム数を指定してください。"),
        1000, 1, INT_MAX, 1, &ok);
    return ok ? asked : 0;
}

}  // namespace

QString AskForCaptureFile(QWidget* parent, const QString& title) {
    return AskForFileName(
        parent, {FileDialogRequest::Open, title.isEmpty() ? Translated(kImportTitle) : title,
                 QCoreApplication::translate(
                     "CaptureCommands", "キャプチャファイル(*.pcap *.pcapng);;All Files (*.*)"),
                 QString(), QString()});
}

std::optional<ReplayOptions> AskForReplay(QWidget* parent) {
    const QString path = AskForCaptureFile(parent, Translated(kReplayTitle));
    if (path.isEmpty())
        return std::nullopt;
    CCaptureReplay dialog(parent, path.toStdString());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.GetOptions();
}

std::optional<FrameDefinition> ImportCapture(QWidget* parent, const QString& path) {
    const std::string file = path.toStdString();
    auto index = std::make_unique<CaptureFrameIndex>(file);
    if (const CaptureReadResult opened = index->Open(); !opened.ok) {
        ShowFileMessage(parent, opened.message, file);
        return std::nullopt;
    }
    CCaptureFrames dialog(path, std::move(index), parent);
    if (dialog.exec() != QDialog::Accepted || dialog.GetChosenFrame() == 0)
        return std::nullopt;
    CaptureImport imported = ImportCaptureFrame(file, dialog.GetChosenFrame());
    if (!imported.ok) {
        ShowFileMessage(parent, imported.message, file);
        return std::nullopt;
    }
    return std::move(imported.definition);
}

void ExportCapture(QWidget* parent, const FrameDefinition& definition,
                   const QString& documentTitle) {
    const int64_t count = FramesToExport(parent, definition);
    if (count == 0)
        return;
    const QString path = AskForFileName(
        parent,
        {FileDialogRequest::Save, Translated(kExportTitle),
         QCoreApplication::translate("CaptureCommands", "pcapファイル(*.pcap);;All Files (*.*)"),
         QStringLiteral("pcap"),
         QFileInfo(documentTitle).completeBaseName() + QStringLiteral(".pcap")});
    if (path.isEmpty())
        return;

    std::unique_ptr<QProgressDialog> progress;
    PcapWriteProgress onProgress;
    if (count >= kFramesWithProgress) {
        progress = std::make_unique<QProgressDialog>(
            QCoreApplication::translate("CaptureCommands", "キャプチャに書き出しています..."),
            QCoreApplication::translate("CaptureCommands", "キャンセル"), 0,
            static_cast<int>(count), parent);
        progress->setWindowTitle(Translated(kExportTitle));
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(0);
        progress->setValue(0);
        onProgress = [&progress](int64_t written) {
            progress->setValue(static_cast<int>(written));
            return !progress->wasCanceled();
        };
    }
    // A snapshot, as a send run takes one: the progress dialog lets events through.
    FrameDefinition snapshot = definition;
    MessageBoxSink sink(parent);
    timeval now{};
    gettimeofday(&now, nullptr);
    const PcapWriteResult result =
        WritePcapFile(path.toStdString(), snapshot, count, now, sink, onProgress);
    if (!result.ok && !result.stopped)
        ShowMessage(parent, result.message);
}
