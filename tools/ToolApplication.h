#pragma once

#include <QApplication>
#include <cstdlib>
#include <optional>

#include "Application.h"
#include "Language.h"
#include "Translation.h"

// The application of a screenshot tool: the window's style, and the language
// --lang names (Japanese, the system's own, by default, whatever the locale,
// so the pictures do not depend on who takes them).
class ToolApplication {
public:
    ToolApplication(int& argc, char** argv)
        : m_language(LanguageOrExit(argc, argv)),
          m_application(argc, argv),
          m_translation(m_language) {
        SetUpApplication(m_application);
        m_translation.InstallInto(m_application);
    }

private:
    static Language LanguageOrExit(int& argc, char** argv) {
        std::optional<Language> language;
        if (!TakeLanguageOption(argc, argv, language, argv[0]))
            std::exit(2);
        return language.value_or(Language::Japanese);
    }

    Language m_language;
    QApplication m_application;
    Translation m_translation;
};
