#include "CQuorvelinDoc.h"

#include <QFileInfo>

#include "CQuorvelinView.h"
#include "DefinitionFile.h"
#include "MessageBox.h"

bool CQuorvelinDoc::OnOpenDocument(const QString& path) {
    // The form shows the new settings only once all four have been read.
    const FileResult result = LoadDefinitionFile(path.toStdString(), m_view.m_definition,
                                                 [this] { m_view.ShowLoadedSettings(); });
    if (!result.ok) {
        MessageBox::Show(QString::fromStdString(result.message));
        if (result.partial)
            m_pathName.clear();
        return false;
    }
    m_pathName = QFileInfo(path).absoluteFilePath();
    return true;
}

bool CQuorvelinDoc::OnSaveDocument(const QString& path) {
    // A refused form value keeps its previous value, and that is written.
    m_view.UpdateData(true);
    const FileResult result = SaveDefinitionFile(path.toStdString(), m_view.m_definition);
    if (!result.ok) {
        MessageBox::Show(QString::fromStdString(result.message));
        return false;
    }
    m_pathName = QFileInfo(path).absoluteFilePath();
    return true;
}

QString CQuorvelinDoc::GetTitle() const {
    return m_pathName.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(m_pathName).fileName();
}
