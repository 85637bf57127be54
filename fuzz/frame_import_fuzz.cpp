// Any byte string of 14 to 65535 bytes, imported as a captured frame, gives a
// frame definition that builds exactly those bytes again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "FrameImport.h"
#include "MessageSink.h"
#include "WireFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < wire::kEthernetHeaderLength || size > 65535)
        return 0;
    std::optional<FrameDefinition> def = ImportFrame({data, size});
    if (!def)
        __builtin_trap();
    const uint8_t* built = def->BuildFrame(0, StandardErrorSink());
    if (def->GetFrameLength() != static_cast<int>(size) || std::memcmp(built, data, size) != 0)
        __builtin_trap();
    return 0;
}
