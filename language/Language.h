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

// The user's language as Linux chooses it (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, through Qt's ui languages): Japanese when the first is Japanese,
// English otherwise, the C and POSIX locales included.
Language SystemLanguage();

// Takes --lang CODE or --lang=CODE out of argv (a program with windows, whose
// other arguments are Qt's and its own). False, with a usage message naming
// program printed, for a code that is not ja or en.
bool TakeLanguageOption(int& argc, char** argv, std::optional<Language>& language,
                        const char* program);
