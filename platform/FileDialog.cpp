#include "FileDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QRegularExpression>

namespace {
std::function<QString(const FileDialogRequest&)>& TestAnswer() {
    static std::function<QString(const FileDialogRequest&)> answer;
    return answer;
}
}  // namespace

FileDialogRequest DefinitionFileRequest(FileDialogRequest::Mode mode, const QString& title) {
    return {mode,
            title,
            QCoreApplication::translate("FileDialog",
                                        "qvfファイル(*.qvf);;JSON (*.json);;All Files (*.*)"),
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
    // A bare name takes the suffix of the filter chosen: "name" under
    // "JSON (*.json)" is saved as name.json.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &request](const QString& filter) {
            static const QRegularExpression suffix(QStringLiteral(R"(\*\.(\w+))"));
            const QRegularExpressionMatch match = suffix.match(filter);
            dialog.setDefaultSuffix(match.hasMatch() ? match.captured(1) : request.defaultSuffix);
        });
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void SetFileDialogAnswerForTesting(std::function<QString(const FileDialogRequest&)> answer) {
    TestAnswer() = std::move(answer);
}
