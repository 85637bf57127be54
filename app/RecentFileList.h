#pragma once

#include <QString>
#include <QStringList>

// The last four files opened or saved, kept in the user's settings under
// "Recent File List" as File1 to File4.
class RecentFileList {
public:
    static constexpr int kSize = 4;

    void Load();
    void Save() const;
    // Moves path to the front, dropping the oldest beyond four.
    void Add(const QString& path);
    void Remove(const QString& path) { m_files.removeAll(path); }
    const QStringList& GetFiles() const { return m_files; }

private:
    QStringList m_files;
};
