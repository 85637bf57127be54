// Any bytes as a frame definition file: loading must end cleanly, and what
// it loaded must build a frame of the announced length and save again.
// scripts/fuzz.sh runs it under a small memory limit: no file, however
// short, may ask for a frame beyond what libpcap can send.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "Archive.h"
#include "FrameDefinition.h"
#include "MessageSink.h"

namespace {
class DiscardingSink : public MessageSink {
public:
    void ShowMessage(const std::string&) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DiscardingSink sink;
    FrameDefinition def;
    Archive ar(std::span<const uint8_t>(data, size));
    try {
        def.Serialize(ar);
    } catch (const ArchiveException&) {
    }
    const int length = def.GetFrameLength();
    def.BuildFrame(3, sink);
    if (def.m_frame.GetSize() != static_cast<size_t>(length))
        __builtin_trap();
    Archive out;
    def.Serialize(out);
    return 0;
}
