#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

Translation::Translation(Language language) : m_language(language) {
    if (language == Language::English) {
        // Built into the program, so a missing file cannot leave it half translated.
        [[maybe_unused]] const bool loaded =
            m_project.load(QStringLiteral(":/i18n/quorvelin_en.qm"));
        Q_ASSERT(loaded);
    }
}

Translation::~Translation() {
    UseCatalogue(nullptr);
    if (m_application != nullptr) {
        QCoreApplication::removeTranslator(&m_project);
        QCoreApplication::removeTranslator(&m_qt);
    }
}

void Translation::UseForCore() {
    UseCatalogue(this);
    QLocale::setDefault(
        QLocale(m_language == Language::Japanese ? QLocale::Japanese : QLocale::English));
}

void Translation::InstallInto(QCoreApplication& application) {
    UseForCore();
    m_application = &application;
    // Qt's own catalogue, for its dialogs: only a program with windows reads
    // it. It may be absent (qt6-translations-l10n); the dialogs then keep
    // their English texts.
    [[maybe_unused]] const bool qtLoaded =
        m_qt.load(QStringLiteral("qtbase_") + QLatin1String(LanguageCode(m_language)),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!m_project.isEmpty())
        QCoreApplication::installTranslator(&m_project);
    if (!m_qt.isEmpty())
        QCoreApplication::installTranslator(&m_qt);
}

std::string Translation::Translate(TextKey key) const {
    if (m_project.isEmpty())
        return {};
    return m_project.translate(key.context, key.source).toStdString();
}
