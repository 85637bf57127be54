#include "FrameDefinition.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "Archive.h"
#include "ExtensionMembers.h"
#include "FieldVisitor.h"

namespace {

// The layer choices in the text form, in the order of their values.
constexpr const char* kNetworkWords[] = {"ipv4", "ipv6", "arp", "other"};
constexpr const char* kTransportWords[] = {"udp", "tcp", "icmp", "igmp", "raw"};
static_assert(std::size(kNetworkWords) == Other + 1 && std::size(kTransportWords) == Raw + 1);

// The layers a choice puts into the frame after the Ethernet header, found
// once per frame.
struct ChosenLayers {
    const Layer* network;    // nothing for a choice no layer has
    const Layer* transport;  // likewise
};

// A setting of the definition kept in an entry of the extension block: a
// struct with its kExtensionTag and a DescribeFields that lists its fields
// for the entry and the text form alike.
template <auto Member>
constexpr ExtensionMember<FrameDefinition> SettingOf() {
    using Setting = std::remove_reference_t<decltype(std::declval<FrameDefinition&>().*Member)>;
    return {Setting::kExtensionTag, [](FrameDefinition& def, FieldVisitor& fields) {
                (def.*Member).DescribeFields(fields);
            }};
}

constexpr std::array kSettingExtensions{
    SettingOf<&FrameDefinition::m_variations>(),
    SettingOf<&FrameDefinition::m_rate>(),
};

ChosenLayers FindLayers(int networkLayer, int transportLayer) {
    return {FindNetworkLayer(networkLayer), FindTransportLayer(transportLayer)};
}

// Calls visit with each chosen layer in the frame, in wire order, and
// answers whether the payload follows them. A network choice no layer has
// leaves the transport layer right after the Ethernet header. Length and
// assembly both walk the frame through here, so they cannot disagree.
template <class Visit>
bool VisitLayers(ChosenLayers chosen, Visit&& visit) {
    NextLayer next = NextLayer::Transport;
    if (chosen.network != nullptr) {
        visit(*chosen.network);
        next = chosen.network->GetNext();
    }
    if (next == NextLayer::Transport) {
        next = NextLayer::Payload;
        if (chosen.transport != nullptr) {
            visit(*chosen.transport);
            next = chosen.transport->GetNext();
        }
    }
    return next == NextLayer::Payload;
}

struct HeadersLength {
    int length;
    bool payloadFollows;
};

HeadersLength HeadersLengthOf(const CHeaders& h, ChosenLayers chosen) {
    int length = h.m_mac.GetHeaderLength();
    const bool payloadFollows =
        VisitLayers(chosen, [&](const Layer& layer) { length += layer.GetLength(h); });
    return {length, payloadFollows};
}

// The bytes before the trailer.
int ContentLengthOf(const CHeaders& h, ChosenLayers chosen) {
    const HeadersLength headers = HeadersLengthOf(h, chosen);
    return headers.payloadFollows ? headers.length + h.m_payload.GetByteCount() : headers.length;
}

int LengthOf(const CHeaders& h, ChosenLayers chosen) {
    const int content = ContentLengthOf(h, chosen);
    return content + h.m_mac.GetTrailerLength(content);
}

// Hands output the bytes of each part of the frame in wire order.
template <class Output>
void Assemble(CHeaders& h, const FrameContext& frame, Output&& output) {
    output(h.m_mac.Build(frame));
    const bool payloadFollows =
        VisitLayers({frame.network, frame.transport}, [&](const Layer& layer) {
            if (const ByteArray* bytes = layer.Build(h, frame))
                output(*bytes);
        });
    if (payloadFollows)
        output(h.m_payload.m_bytes);
    output(h.m_mac.BuildTrailer(frame));
}

}  // namespace

int FrameDefinition::GetFrameLength() const {
    return LengthOf(m_headers, FindLayers(m_networkLayer, m_transportLayer));
}

int FrameDefinition::GetLargestPayloadLength() const {
    // Padding adds nothing to a frame that long; typed trailer bytes count.
    return kLargestFrameLength -
           HeadersLengthOf(m_headers, FindLayers(m_networkLayer, m_transportLayer)).length -
           m_headers.m_mac.GetTrailerLength(kLargestFrameLength);
}

int FrameDefinition::ConvertPayload() {
    return m_headers.m_payload.ConvertToBytes(GetLargestPayloadLength());
}

FrameContext FrameDefinition::MakeFrameContext(int frameIndex, MessageSink& sink) const {
    const CHeaders& h = m_headers;
    const ChosenLayers chosen = FindLayers(m_networkLayer, m_transportLayer);
    const int contentLength = ContentLengthOf(h, chosen);
    const int trailerLength = h.m_mac.GetTrailerLength(contentLength);
    FrameContext frame{
        .network = chosen.network,
        .transport = chosen.transport,
        .frameLength = contentLength + trailerLength,
        .frameIndex = frameIndex,
        .ethernetHeaderLength = h.m_mac.GetHeaderLength(),
        .trailerLength = trailerLength,
        .payload = h.m_payload.m_bytes,
        .sink = sink,
    };
    if (frame.network != nullptr)
        frame.network->FillContext(h, frame);
    return frame;
}

std::vector<PlacedLayer> FrameDefinition::GetPlacedLayers() const {
    std::vector<PlacedLayer> placed;
    auto at = static_cast<size_t>(m_headers.m_mac.GetHeaderLength());
    VisitLayers(FindLayers(m_networkLayer, m_transportLayer), [&](const Layer& layer) {
        placed.push_back({&layer, at});
        at += static_cast<size_t>(layer.GetLength(m_headers));
    });
    return placed;
}

std::optional<PayloadPlace> FrameDefinition::GetPayloadPlace() const {
    const HeadersLength headers =
        HeadersLengthOf(m_headers, FindLayers(m_networkLayer, m_transportLayer));
    if (!headers.payloadFollows)
        return std::nullopt;
    return PayloadPlace{static_cast<size_t>(headers.length),
                        static_cast<size_t>(m_headers.m_payload.GetByteCount())};
}

const uint8_t* FrameDefinition::BuildFrame(int frameIndex, MessageSink& sink) {
    const FrameContext frame = MakeFrameContext(frameIndex, sink);
    m_frame.RemoveAll();
    Assemble(m_headers, frame, [this](const ByteArray& bytes) { m_frame.Append(bytes); });
    return m_frame.GetData();
}

void FrameDefinition::BuildFrame(int frameIndex, std::span<uint8_t> out, MessageSink& sink) {
    const FrameContext frame = MakeFrameContext(frameIndex, sink);
    if (out.size() != static_cast<size_t>(frame.frameLength))
        throw std::invalid_argument("BuildFrame: the buffer does not hold one frame");
    auto next = out.begin();
    Assemble(m_headers, frame, [&next](const ByteArray& bytes) {
        next = std::copy_n(bytes.GetData(), bytes.GetSize(), next);
    });
}

void FrameDefinition::SerializeSettings(Archive& ar) {
    ar.Exchange(m_frameCount);
    ar.Exchange(m_intervalMs);
    ar.Exchange(m_networkLayer);
    ar.Exchange(m_transportLayer);
}

void FrameDefinition::Serialize(Archive& ar) {
    SerializeSettings(ar);
    SerializeRecords(ar);
}

void FrameDefinition::SerializeRecords(Archive& ar) {
    m_headers.Serialize(ar);
    if (ar.IsLoading()) {
        m_extensions.Serialize(ar);
        m_headers.LoadExtensions(m_extensions);
        LoadExtensionMembers<FrameDefinition>(kSettingExtensions, *this, m_extensions);
        return;
    }
    // The records' and the settings' entries first, then the others in the
    // order they came.
    DefinitionExtensions stored;
    m_headers.StoreExtensions(stored);
    StoreExtensionMembers<FrameDefinition>(kSettingExtensions, *this, stored);
    for (const ExtensionEntry& entry : m_extensions.GetEntries())
        if (!OwnsExtension(entry.tag))
            stored.Set(entry.tag, entry.data);
    stored.Serialize(ar);
}

bool FrameDefinition::OwnsExtension(uint32_t tag) {
    return CHeaders::IsRecordExtension(tag) ||
           ::OwnsExtension<FrameDefinition>(kSettingExtensions, tag);
}

void FrameDefinition::DescribeSettings(FieldVisitor& fields) {
    fields.Integer("frameCount", m_frameCount);
    fields.Integer("intervalMs", m_intervalMs);
    fields.Choice("network", m_networkLayer, kNetworkWords);
    fields.Choice("transport", m_transportLayer, kTransportWords);
    m_variations.DescribeFields(fields);
    m_rate.DescribeFields(fields);
}
