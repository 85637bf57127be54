#include "Language.h"

#include <cstdio>
#include <cstdlib>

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
    std::string_view first;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            first = value;
            break;
        }
    }
    // "ja_JP.UTF-8", "ja:en", "ja@…": the language is what comes before these.
    const std::string_view language = first.substr(0, first.find_first_of(":_.@"));
    return language == "ja" ? Language::Japanese : Language::English;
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
