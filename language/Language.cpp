#include "Language.h"

#include <QLocale>
#include <QStringList>

std::optional<Language> LanguageFromCode(std::string_view code) {
    if (code == "ja")
        return Language::Japanese;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

const char* LanguageCode(Language language) {
    return language == Language::Japanese ? "ja" : "en";
}

Language SystemLanguage() {
    const QStringList languages = QLocale::system().uiLanguages();
    if (languages.isEmpty())
        return Language::English;
    return QLocale(languages.first()).language() == QLocale::Japanese ? Language::Japanese
                                                                      : Language::English;
}
