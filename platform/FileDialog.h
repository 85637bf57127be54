#pragma once

#include <QString>
#include <functional>

class QWidget;

// The common file dialogs. Tests answer them through SetAnswerForTesting,
// since a user is not there to pick a file.
struct FileDialogRequest {
    enum Mode { Open, Save };
    Mode mode = Open;
    QString title;          // "Open" or "Save As"
    QString filter;         // "qvfファイル(*.qvf);;JSON (*.json);;All Files (*.*)"
    QString defaultSuffix;  // without the dot
    QString proposedName;   // the save dialog's initial file name
};

// A dialog for frame definition files: .qvf, or the text form (.json).
FileDialogRequest DefinitionFileRequest(FileDialogRequest::Mode mode, const QString& title);

// The chosen path, or an empty string when the user cancelled. The save
// dialog asks before replacing an existing file.
QString AskForFileName(QWidget* parent, const FileDialogRequest& request);

// Until reset with an empty function, every dialog is answered by answer.
void SetFileDialogAnswerForTesting(std::function<QString(const FileDialogRequest&)> answer);
