// Any bytes as the text form of a definition: reading either refuses them
// with a message or takes them whole, and what it took writes back to a text
// that reads to the same .qvf bytes and the same text.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "DefinitionFile.h"
#include "DefinitionJson.h"
#include "FieldText.h"
#include "FrameDefinition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FrameDefinition def;
    try {
        ReadDefinitionJson(std::span<const uint8_t>(data, size), def);
    } catch (const TextFormError& e) {
        if (std::string(e.what()).empty())
            __builtin_trap();
        return 0;
    }
    const std::string text = DefinitionToJson(def);
    FrameDefinition again;
    // A text the writer wrote always reads; an exception here is a finding.
    ReadDefinitionJson(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                       again);
    if (DefinitionBytes(again) != DefinitionBytes(def) || DefinitionToJson(again) != text)
        __builtin_trap();
    return 0;
}
