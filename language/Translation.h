#pragma once

#include <QTranslator>
#include <string>

#include "Language.h"
#include "Wording.h"

class QCoreApplication;

// The catalogue of one language: the project's translation (none for
// Japanese, the source language) and Qt's own for its standard dialogs. It
// words the core's texts as the catalogue of the toolkit-free code; the window
// also installs it into the application, so tr() and the forms use it.
class Translation final : public Catalogue {
public:
    explicit Translation(Language language);
    ~Translation() override;
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // Makes this the language of the core's texts and of QLocale's default
    // (which also picks the help page of the language).
    void UseForCore();
    // Also the language of tr() and the forms, and of Qt's own dialogs.
    void InstallInto(QCoreApplication& application);

    std::string Translate(TextKey key) const override;

private:
    Language m_language;
    QTranslator m_project;
    QTranslator m_qt;
    QCoreApplication* m_application = nullptr;
};
