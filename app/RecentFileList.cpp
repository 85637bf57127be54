#include "RecentFileList.h"

#include "UserSettings.h"

namespace {
constexpr char kSection[] = "Recent File List";
QString Key(int number) {
    return QStringLiteral("File%1").arg(number);
}
}  // namespace

void RecentFileList::Load() {
    UserSettings settings;
    settings.beginGroup(kSection);
    m_files.clear();
    for (int number = 1; number <= kSize; ++number) {
        const QString path = settings.value(Key(number)).toString();
        if (!path.isEmpty())
            m_files.append(path);
    }
}

void RecentFileList::Save() const {
    UserSettings settings;
    settings.beginGroup(kSection);
    for (int number = 1; number <= kSize; ++number) {
        if (number <= m_files.size())
            settings.setValue(Key(number), m_files[number - 1]);
        else
            settings.remove(Key(number));
    }
}

void RecentFileList::Add(const QString& path) {
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > kSize)
        m_files.removeLast();
}
