#include "Language.h"

#include <QLocale>
#include <QStringList>
#include <cstdio>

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

bool TakeLanguageOption(int& argc, char** argv, std::optional<Language>& language,
                        const char* program) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        int taken = 0;
        std::string_view code;
        if (argument == "--lang") {
            code = i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
            taken = 2;
        } else if (argument.starts_with("--lang=")) {
            code = argument.substr(7);
            taken = 1;
        } else {
            continue;
        }
        language = LanguageFromCode(code);
        if (!language) {
            std::fprintf(stderr, "%s: --lang takes ja or en\n", program);
            return false;
        }
        // argv[argc] is the null that ends the list: it moves down too.
        for (int j = i; j + taken <= argc; ++j)
            argv[j] = argv[j + taken];
        argc -= taken;
        --i;
    }
    return true;
}
