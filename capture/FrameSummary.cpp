#include "FrameSummary.h"

#include "FrameDefinition.h"

std::string SummarizeFrame(const FrameDefinition& def) {
    const CHeaders& h = def.m_headers;
    const std::string link = h.m_mac.Summarize();
    const Layer* found = FindNetworkLayer(def.m_networkLayer);
    const Layer& network = found != nullptr ? *found : PayloadOnlyNetwork();
    if (network.GetNext() != NextLayer::Transport)
        return link + ' ' + network.Summarize(h, {});
    const Layer* transport = FindTransportLayer(def.m_transportLayer);
    return link + ' ' + network.GetName() + ' ' +
           (transport != nullptr ? *transport : PayloadOnlyTransport())
               .Summarize(h, network.GetEndpoints(h));
}
