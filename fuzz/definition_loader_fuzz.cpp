// Any bytes as a frame definition file: loading must end cleanly, and what
// it loaded must build a frame of the announced length and save again, to
// bytes that load back and save the same (the extension block included).
// scripts/fuzz.sh runs it under a small memory limit: no file, however
// short, may ask for a frame beyond what libpcap can send.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Archive.h"
#include "DefinitionExtensions.h"
#include "DefinitionFile.h"
#include "FrameDefinition.h"
#include "MessageSink.h"

namespace {
class DiscardingSink : public MessageSink {
public:
    void ShowMessage(const std::string&) override {}
};

// What was read before a failure stays, so def is saved whether or not the
// load ended early.
void Load(std::span<const uint8_t> bytes, FrameDefinition& def) {
    Archive ar(bytes);
    try {
        def.Serialize(ar);
    } catch (const ArchiveException&) {
    } catch (const ExtensionBlockException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DiscardingSink sink;
    FrameDefinition def;
    Load(std::span<const uint8_t>(data, size), def);
    const int length = def.GetFrameLength();
    def.BuildFrame(3, sink);
    if (def.m_frame.GetSize() != static_cast<size_t>(length))
        __builtin_trap();

    const std::vector<uint8_t> saved = DefinitionBytes(def);
    FrameDefinition reloaded;
    Archive in(saved);
    reloaded.Serialize(in);  // a saved definition always loads whole
    if (in.GetLoadPosition() != saved.size() || DefinitionBytes(reloaded) != saved)
        __builtin_trap();
    return 0;
}
