#pragma once

#include <QObject>

#include "Language.h"

class QMenu;
class QWidget;

// The window's language: --lang when given, else the one chosen under
// 表示 > 言語 (stored in the user's settings), else the locale's.
Language StartLanguage(const std::optional<Language>& requested);

// 表示 > 言語: one item per language, the one in use checked. A choice is
// stored and takes effect on the next start, when every window is built in
// it; nothing already open changes its language half way.
class LanguageMenu : public QObject {
    Q_OBJECT
public:
    LanguageMenu(QMenu* view, QWidget* owner);

private:
    void Choose(Language language);

    QWidget* m_owner;
};
