#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A text the user reads, named by its catalogue key: a context and the
// Japanese source text, with %1, %2 … where its arguments go. The
// toolkit-free code names texts this way and never holds a translation.
struct TextKey {
    const char* context;
    const char* source;
};

// Marks a key for the translation catalogue (lupdate reads QV_TEXT as
// QT_TRANSLATE_NOOP), so every text of the core is found where it is used.
#define QV_TEXT(context, source) (TextKey{context, source})

// Turns a key into the user's language. The window and the command-line
// tool install the one built from the Qt Linguist catalogue; without one the
// source text is used, which is what tests of the Japanese texts read.
class Catalogue {
public:
    virtual ~Catalogue() = default;
    // The translation of key, or an empty string when there is none.
    virtual std::string Translate(TextKey key) const = 0;
};

// Installs the catalogue (null for the source texts). Set once at start-up,
// before any thread that words a message starts.
void UseCatalogue(const Catalogue* catalogue);

// The key's text in the user's language with %1 … %9 replaced, in one pass,
// by the arguments (an argument is never read for markers itself).
std::string Wording(TextKey key, std::initializer_list<std::string_view> arguments = {});
