#include "CompiledCatalogue.h"

#include <algorithm>
#include <cstring>
#include <span>

extern const CatalogueEntry kEnglishCatalogue[];
extern const size_t kEnglishCatalogueSize;

namespace {

int Compare(const CatalogueEntry& entry, TextKey key) {
    const int context = std::strcmp(entry.context, key.context);
    return context != 0 ? context : std::strcmp(entry.source, key.source);
}

}  // namespace

std::string CompiledCatalogue::Translate(TextKey key) const {
    const std::span<const CatalogueEntry> entries(kEnglishCatalogue, kEnglishCatalogueSize);
    const auto found = std::lower_bound(
        entries.begin(), entries.end(), key,
        [](const CatalogueEntry& entry, TextKey sought) { return Compare(entry, sought) < 0; });
    if (found == entries.end() || Compare(*found, key) != 0)
        return {};
    return found->translation;
}
