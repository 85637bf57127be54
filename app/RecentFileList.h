#pragma once

#include <QString>
#include <QStringList>

// The last four files opened or saved, kept in the user's settings under
// "Recent File List" as File1 to File4. No menu shows them.
class RecentFileList {
public:
    static constexpr int kSize = 4;

    void Load();
    void Save() const;
    // Moves path to the front, dropping the oldest beyond four.
    void Add(const QString& path);
    const QStringList& GetFiles() const { return m_files; }

private:
    QStringList m_files;
};
