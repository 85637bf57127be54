#include "CQuorvelinDoc.h"

#include <QFileInfo>
#include <vector>

#include "Archive.h"
#include "CQuorvelinView.h"
#include "DefinitionFile.h"
#include "MessageBox.h"
#include "MessageText.h"

namespace {

constexpr char kPartlyReplaced[] =
    "The frame definition was partly replaced: the values before the fault were read.";
constexpr char kNothingReplaced[] = "The frame definition was not changed.";

std::vector<uint8_t> Stored(FrameDefinition& definition) {
    Archive ar;
    definition.Serialize(ar);
    return ar.GetStoredBytes();
}

// The file's message names the file and, for a read that stopped part-way,
// says whether it left the definition partly replaced.
QString FileMessage(const FileResult& result, const std::string& path, const char* replaced) {
    return FileMessageText(result.message, path, replaced != nullptr ? replaced : "");
}

}  // namespace

bool CQuorvelinDoc::OnOpenDocument(const QString& path) {
    const std::string file = path.toStdString();
    FrameDefinition before = m_view.m_definition;
    // The form shows the new settings only once all four have been read.
    const FileResult result =
        LoadDefinitionFile(file, m_view.m_definition, [this] { m_view.ShowLoadedSettings(); });
    if (!result.ok) {
        const char* replaced = nullptr;
        if (result.partial)
            replaced =
                Stored(before) != Stored(m_view.m_definition) ? kPartlyReplaced : kNothingReplaced;
        MessageBox::Show(&m_view, FileMessage(result, file, replaced));
        if (result.partial)
            m_pathName.clear();
        return false;
    }
    m_pathName = QFileInfo(path).absoluteFilePath();
    return true;
}

bool CQuorvelinDoc::OnSaveDocument(const QString& path) {
    // A refused form value has been reported; nothing is written.
    if (!m_view.UpdateData(true))
        return false;
    const std::string file = path.toStdString();
    const FileResult result = SaveDefinitionFile(file, m_view.m_definition);
    if (!result.ok) {
        MessageBox::Show(&m_view, FileMessage(result, file, nullptr));
        return false;
    }
    m_pathName = QFileInfo(path).absoluteFilePath();
    return true;
}

QString CQuorvelinDoc::GetTitle() const {
    return m_pathName.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(m_pathName).fileName();
}
