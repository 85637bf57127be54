#include "FrameImport.h"

#include <string>
#include <vector>

#include "FrameRebuild.h"
#include "WireFormat.h"

namespace {

// How far the structure of an attempt goes; each falls back from the one before.
enum class Depth { Transport, Network, Ethernet, BareEthernet };

constexpr size_t kPayloadBytesPerLine = 16;

// A layer fits when the bytes said to follow hold its header, and exactly
// its header when nothing may follow it.
bool Fits(const Layer& layer, const CHeaders& h, size_t carried, size_t rest) {
    const auto length = static_cast<size_t>(layer.GetLength(h));
    return carried >= length && (layer.GetNext() != NextLayer::Nothing || rest == length);
}

// The payload's text; the definition converts it within the room its headers leave.
void ImportPayload(CPayload& payload, std::span<const uint8_t> f, size_t at) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve((f.size() - at) * 3);
    for (size_t i = at; i < f.size(); ++i) {
        if (i != at)
            text += (i - at) % kPayloadBytesPerLine == 0 ? '\n' : ' ';
        text += kDigits[f[i] >> 4];
        text += kDigits[f[i] & 0x0F];
    }
    payload.m_dataEntry = 1;
    payload.m_data = std::move(text);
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
    // The transport header reads no further than its network header carries.
    return at + transport->ImportCarried(def.m_headers, *read.protocol, f.first(at + read.carried), at)
                    .length;
}

// The records of the layers chosen, every automatic value off.
FrameDefinition Compose(std::span<const uint8_t> f, Depth depth) {
    FrameDefinition def;
    CHeaders& h = def.m_headers;
    uint32_t etherType = CHeaderMac::kNoEtherType;
    size_t at = h.m_mac.Import(f, depth == Depth::BareEthernet, etherType);

    const Layer* network = depth == Depth::Transport || depth == Depth::Network
                               ? FindNetworkLayerByEtherType(etherType)
                               : nullptr;
    const size_t rest = f.size() - at;
    if (network == nullptr || !Fits(*network, h, rest, rest))
        network = &PayloadOnlyNetwork();
    def.m_networkLayer = network->GetChoice();
    const LayerRead read = network->Import(h, f, at);
    at += read.length;
    if (network->GetNext() == NextLayer::Transport) {
        def.m_transportLayer = PayloadOnlyTransport().GetChoice();
        if (depth == Depth::Transport)
            at = ImportTransport(def, *network, read, f, at);
    }
    ImportPayload(h.m_payload, f, at);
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
