#include "FrameDefinition.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "Archive.h"
#include "FieldVisitor.h"

namespace {

// The layer choices in the text form, in the order of their values.
constexpr const char* kNetworkWords[] = {"ipv4", "ipv6", "arp", "other"};
constexpr const char* kTransportWords[] = {"udp", "tcp", "icmp", "igmp", "raw"};
static_assert(std::size(kNetworkWords) == Other + 1 && std::size(kTransportWords) == Raw + 1);

// Calls visit with each layer the layer choice puts into the frame after the
// Ethernet header, in wire order, and answers whether the payload follows
// them. A network choice no layer has leaves the transport layer right after
// the Ethernet header. Length and assembly both walk the frame through here,
// so they cannot disagree.
template <class Visit>
bool VisitLayers(int networkLayer, int transportLayer, Visit&& visit) {
    NextLayer next = NextLayer::Transport;
    if (const Layer* network = FindNetworkLayer(networkLayer)) {
        visit(*network);
        next = network->GetNext();
    }
    if (next == NextLayer::Transport) {
        next = NextLayer::Payload;
        if (const Layer* transport = FindTransportLayer(transportLayer)) {
            visit(*transport);
            next = transport->GetNext();
        }
    }
    return next == NextLayer::Payload;
}

// Hands output the bytes of each part of the frame in wire order.
template <class Output>
void Assemble(CHeaders& h, int networkLayer, int transportLayer, const FrameContext& frame,
              Output&& output) {
    output(h.m_mac.Build(frame));
    const bool payloadFollows = VisitLayers(networkLayer, transportLayer, [&](const Layer& layer) {
        if (const ByteArray* bytes = layer.Build(h, frame))
            output(*bytes);
    });
    if (payloadFollows)
        output(h.m_payload.m_bytes);
}

}  // namespace

int FrameDefinition::GetFrameLength() const {
    int length = m_headers.m_mac.GetHeaderLength();
    const bool payloadFollows =
        VisitLayers(m_networkLayer, m_transportLayer,
                    [&](const Layer& layer) { length += layer.GetLength(m_headers); });
    return payloadFollows ? length + m_headers.m_payload.GetByteCount() : length;
}

FrameContext FrameDefinition::MakeFrameContext(int frameIndex, MessageSink& sink) const {
    const CHeaders& h = m_headers;
    FrameContext frame{
        .network = FindNetworkLayer(m_networkLayer),
        .transport = FindTransportLayer(m_transportLayer),
        .frameLength = GetFrameLength(),
        .frameIndex = frameIndex,
        .ethernetHeaderLength = h.m_mac.GetHeaderLength(),
        .payload = h.m_payload.m_bytes,
        .sink = sink,
    };
    if (frame.network != nullptr)
        frame.network->FillContext(h, frame);
    return frame;
}

const uint8_t* FrameDefinition::BuildFrame(int frameIndex, MessageSink& sink) {
    const FrameContext frame = MakeFrameContext(frameIndex, sink);
    m_frame.RemoveAll();
    Assemble(m_headers, m_networkLayer, m_transportLayer, frame,
             [this](const ByteArray& bytes) { m_frame.Append(bytes); });
    return m_frame.GetData();
}

void FrameDefinition::BuildFrame(int frameIndex, std::span<uint8_t> out, MessageSink& sink) {
    const FrameContext frame = MakeFrameContext(frameIndex, sink);
    if (out.size() != static_cast<size_t>(frame.frameLength))
        throw std::invalid_argument("BuildFrame: the buffer does not hold one frame");
    auto next = out.begin();
    Assemble(m_headers, m_networkLayer, m_transportLayer, frame, [&next](const ByteArray& bytes) {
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
    m_headers.Serialize(ar);
    m_extensions.Serialize(ar);
}

void FrameDefinition::DescribeSettings(FieldVisitor& fields) {
    fields.Integer("frameCount", m_frameCount);
    fields.Integer("intervalMs", m_intervalMs);
    fields.Choice("network", m_networkLayer, kNetworkWords);
    fields.Choice("transport", m_transportLayer, kTransportWords);
}
