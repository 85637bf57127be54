#include "FrameRebuild.h"

#include <algorithm>

#include "FrameDefinition.h"
#include "MessageSink.h"

namespace {

class ComplaintFlag final : public MessageSink {
public:
    void ShowMessage(const std::string&) override { raised = true; }
    bool raised = false;
};

}  // namespace

bool RebuildsTo(FrameDefinition& def, std::span<const uint8_t> frame) {
    if (def.GetFrameLength() != static_cast<int>(frame.size()))
        return false;
    ComplaintFlag complaint;
    const uint8_t* built = def.BuildFrame(0, complaint);
    return !complaint.raised && std::equal(frame.begin(), frame.end(), built);
}
