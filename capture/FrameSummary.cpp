#include "FrameSummary.h"

#include "FrameDefinition.h"
#include "MessageSink.h"

namespace {

// Gathering a frame's context tells the user nothing; a build would.
class NoMessages final : public MessageSink {
public:
    void ShowMessage(const std::string&) override {}
};

}  // namespace

std::string SummarizeFrame(const FrameDefinition& def) {
    const CHeaders& h = def.m_headers;
    NoMessages sink;
    const FrameContext frame = def.MakeFrameContext(0, sink);
    const std::string link = h.m_mac.Summarize();
    const Layer* found = FindNetworkLayer(def.m_networkLayer);
    const Layer& network = found != nullptr ? *found : PayloadOnlyNetwork();
    if (network.GetNext() != NextLayer::Transport)
        return link + ' ' + network.Summarize(h, {}, frame);
    const Layer* transport = FindTransportLayer(def.m_transportLayer);
    return link + ' ' + network.GetSummaryName(h) + ' ' +
           (transport != nullptr ? *transport : PayloadOnlyTransport())
               .Summarize(h, network.GetEndpoints(h), frame);
}
