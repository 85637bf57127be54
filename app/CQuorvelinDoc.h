#pragma once

#include <QString>

class CQuorvelinView;

// The document: the file the view's frame definition was last read from or
// written to. It holds no data of its own.
class CQuorvelinDoc {
public:
    explicit CQuorvelinDoc(CQuorvelinView& view) : m_view(view) {}

    // Untitled and without a file; the definition stays as it is.
    void OnNewDocument() { m_pathName.clear(); }
    // Reads path into the view. A file that cannot be opened changes nothing;
    // one that stops part-way keeps what was read and leaves the document
    // untitled. Failures are shown to the user.
    bool OnOpenDocument(const QString& path);
    // Writes the view's values to path (atomically); a value the form refuses
    // stops the save before anything is written. Failures are shown.
    bool OnSaveDocument(const QString& path);

    const QString& GetPathName() const { return m_pathName; }
    // "Untitled", or the file's name.
    QString GetTitle() const;

private:
    CQuorvelinView& m_view;
    QString m_pathName;
};
