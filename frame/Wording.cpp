#include "Wording.h"

#include <vector>

namespace {

const Catalogue* g_catalogue = nullptr;

}  // namespace

void UseCatalogue(const Catalogue* catalogue) {
    g_catalogue = catalogue;
}

std::string Wording(TextKey key, std::initializer_list<std::string_view> arguments) {
    std::string text;
    if (g_catalogue != nullptr)
        text = g_catalogue->Translate(key);
    if (text.empty())
        text = key.source;
    const std::vector<std::string_view> values(arguments);
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const bool marker = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
                            text[i + 1] <= '9' &&
                            static_cast<size_t>(text[i + 1] - '1') < values.size();
        if (marker) {
            result += values[static_cast<size_t>(text[i + 1] - '1')];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}
