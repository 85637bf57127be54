#include "FileDialog.h"

#include <QFileDialog>

namespace {
std::function<QString(const FileDialogRequest&)>& TestAnswer() {
    static std::function<QString(const FileDialogRequest&)> answer;
    return answer;
}
}  // namespace

FileDialogRequest DefinitionFileRequest(FileDialogRequest::Mode mode, const QString& title) {
    return {mode,
            title,
            QStringLiteral("qvfファイル(*.qvf);;All Files (*.*)"),
            QStringLiteral("qvf"),
            {}};
}

QString AskForFileName(QWidget* parent, const FileDialogRequest& request) {
    if (TestAnswer())
        return TestAnswer()(request);

    QFileDialog dialog(parent, request.title, QString(), request.filter);
    const bool saving = request.mode == FileDialogRequest::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void SetFileDialogAnswerForTesting(std::function<QString(const FileDialogRequest&)> answer) {
    TestAnswer() = std::move(answer);
}
