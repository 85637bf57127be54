#pragma once

#include <cstddef>
#include <string>

#include "Wording.h"

// One translated text of the English catalogue, as the build compiles it from
// translations/quorvelin_en.ts (MakeCatalogueTable).
struct CatalogueEntry {
    const char* context;
    const char* source;
    const char* translation;
};

// The English catalogue compiled into the program, sorted by context and
// source. The command-line tool words the core's texts with it without
// loading Qt, so it starts as fast as it did with Japanese alone.
class CompiledCatalogue final : public Catalogue {
public:
    std::string Translate(TextKey key) const override;
};
