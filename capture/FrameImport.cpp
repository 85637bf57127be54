#include "FrameImport.h"

#include <string>
#include <vector>

#include "FrameRebuild.h"
#include "HexBytes.h"
#include "WireFormat.h"

namespace {

// How far the structure of an attempt goes; each falls back from the one before.
enum class Depth { Transport, Network, Ethernet, BareEthernet };

// A layer fits when the bytes said to follow hold its header, and exactly
// its header when nothing may follow it.
bool Fits(const Layer& layer, const CHeaders& h, size_t carried, size_t rest) {
    const auto length = static_cast<size_t>(layer.GetLength(h));
    return carried >= length && (layer.GetNext() != NextLayer::Nothing || rest == length);
}

// The payload's text; the definition converts it within the room its headers leave.
void ImportPayload(CPayload& payload, std::span<const uint8_t> f, size_t at) {
    payload.m_dataEntry = 1;
    payload.m_data = HexBytesText(f.subspan(at));
}

// Where the network layer says its frame ends: after a layer followed by
// nothing, or after the bytes it says it carries. The rest is the trailer.
size_t ContentEnd(const Layer& network, const LayerRead& read, size_t at, size_t frameLength) {
    if (network.GetNext() == NextLayer::Nothing)
        return at;
    if (network.GetNext() == NextLayer::Transport && read.protocol)
        return at + read.carried;
    return frameLength;
}

// Reads the transport layer that protocol announces over network, if it fits; the choice
// is left as it is otherwise.
size_t ImportTransport(FrameDefinition& def, const Layer& network, const LayerRead& read,
                       std::span<const uint8_t> f, size_t at) {
    if (!read.protocol)
        return at;
    const Layer* transport = FindTransportLayerByProtocol(network, *read.protocol);
    if (transport == nullptr || !Fits(*transport, def.m_headers, read.carried, f.size() - at))
        return at;
    def.m_transportLayer = transport->GetChoice();
    return at + transport->ImportCarried(def.m_headers, *read.protocol, f, at).length;
}

// The records of the layers chosen, every automatic value off. The bytes
// after the end the network layer gives are the Ethernet trailer.
FrameDefinition Compose(std::span<const uint8_t> frame, Depth depth) {
    FrameDefinition def;
    CHeaders& h = def.m_headers;
    uint32_t etherType = CHeaderMac::kNoEtherType;
    size_t at = h.m_mac.Import(frame, depth == Depth::BareEthernet, etherType);

    const Layer* network = depth == Depth::Transport || depth == Depth::Network
                               ? FindNetworkLayerByEtherType(etherType)
                               : nullptr;
    // Whatever the network layer leaves is the trailer's.
    if (network == nullptr || frame.size() - at < static_cast<size_t>(network->GetLength(h)))
        network = &PayloadOnlyNetwork();
    def.m_networkLayer = network->GetChoice();
    const LayerRead read = network->Import(h, frame, at);
    at += read.length;
    // The transport header reads no further than its network header carries.
    const size_t end = ContentEnd(*network, read, at, frame.size());
    const std::span<const uint8_t> f = frame.first(end);
    if (network->GetNext() == NextLayer::Transport) {
        def.m_transportLayer = PayloadOnlyTransport().GetChoice();
        if (depth == Depth::Transport)
            at = ImportTransport(def, *network, read, f, at);
    }
    ImportPayload(h.m_payload, f, at);
    h.m_mac.ImportTrailer(frame.subspan(end), end);
    def.ConvertPayload();
    return def;
}

// The automatic values of the layers the frame uses.
std::vector<int*> AutomaticFlags(FrameDefinition& def) {
    CHeaders& h = def.m_headers;
    std::vector<int*> flags;
    h.m_mac.CollectAutomaticFlags(flags);
    const Layer* network = FindNetworkLayer(def.m_networkLayer);
    if (network == nullptr)
        return flags;
    network->CollectAutomaticFlags(h, flags);
    if (network->GetNext() == NextLayer::Transport) {
        if (const Layer* transport = FindTransportLayer(def.m_transportLayer))
            transport->CollectAutomaticFlags(h, flags);
    }
    return flags;
}

// Each captured value is typed in already, so a flag stays on exactly when
// the frame still rebuilds with it: what the record computes is what was captured.
void ChooseAutomaticValues(FrameDefinition& def, std::span<const uint8_t> frame) {
    for (int* flag : AutomaticFlags(def)) {
        *flag = 1;
        if (!RebuildsTo(def, frame))
            *flag = 0;
    }
}

}  // namespace

std::optional<FrameDefinition> ImportFrameLayers(std::span<const uint8_t> frame) {
    if (frame.size() < wire::kEthernetHeaderLength)
        return std::nullopt;
    for (Depth depth : {Depth::Transport, Depth::Network, Depth::Ethernet, Depth::BareEthernet}) {
        FrameDefinition def = Compose(frame, depth);
        if (RebuildsTo(def, frame))
            return def;
    }
    return std::nullopt;
}

std::optional<FrameDefinition> ImportFrame(std::span<const uint8_t> frame) {
    std::optional<FrameDefinition> def = ImportFrameLayers(frame);
    if (!def)
        return std::nullopt;
    ChooseAutomaticValues(*def, frame);
    // Each flag was kept only while the frame rebuilt; the whole is checked once more.
    if (!RebuildsTo(*def, frame))
        return std::nullopt;
    return def;
}
