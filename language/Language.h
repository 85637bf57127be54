#pragma once

#include <optional>
#include <string_view>

// The languages the window and the command-line tool speak. Japanese is the
// source of every text; English is its translation.
enum class Language { Japanese, English };

// "ja" or "en", as --lang and the stored choice spell them; nothing for any
// other code.
std::optional<Language> LanguageFromCode(std::string_view code);
const char* LanguageCode(Language language);

// The user's language as Linux chooses it, in the order Qt reads the UI
// languages: the first of LANGUAGE's list, else LC_ALL, LC_MESSAGES or LANG,
// the first that is set. Japanese when that is Japanese, English otherwise,
// the C and POSIX locales included. Toolkit-free, so the command-line tool
// chooses without loading Qt.
Language SystemLanguage();

// Takes --lang CODE or --lang=CODE out of argv (a program with windows, whose
// other arguments are Qt's and its own). False, with a usage message naming
// program printed, for a code that is not ja or en.
bool TakeLanguageOption(int& argc, char** argv, std::optional<Language>& language,
                        const char* program);
