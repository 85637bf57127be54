#include "FrameDefinition.h"

#include <algorithm>
#include <stdexcept>

#include "Archive.h"

namespace {

// Calls visit with each header record the layer choice puts into the frame,
// in wire order, and answers whether the payload follows them. Length and
// assembly both walk the frame through here, so they cannot disagree.
template <class Headers, class Visit>
bool VisitHeaders(int networkLayer, int transportLayer, Headers& h, Visit&& visit) {
    visit(h.m_mac);
    switch (networkLayer) {
        case Ipv4:
            visit(h.m_ip);
            break;
        case Ipv6:
            visit(h.m_ip6);
            break;
        case Arp:
            visit(h.m_arp);
            return false;
        case Other:
            return true;
        default:
            break;
    }
    switch (transportLayer) {
        case Udp:
            visit(h.m_udp);
            break;
        case Tcp:
            visit(h.m_tcp);
            break;
        case Icmp:
            visit(h.m_icmp);
            break;
        case Igmp:
            visit(h.m_igmp);
            return false;
        default:
            break;
    }
    return true;
}

int LengthOf(const CHeaderMac& mac) {
    return mac.GetHeaderLength();
}

template <class Record>
int LengthOf(const Record& record) {
    return record.GetLength();
}

// Hands output the bytes of each part of the frame in wire order.
template <class Output>
void Assemble(CHeaders& h, const FrameContext& frame, Output&& output) {
    const bool payloadFollows = VisitHeaders(frame.networkLayer, frame.transportLayer, h,
                                             [&](auto& record) { output(record.Build(frame)); });
    if (payloadFollows)
        output(h.m_payload.m_bytes);
}

}  // namespace

int FrameDefinition::GetFrameLength() const {
    int length = 0;
    const bool payloadFollows =
        VisitHeaders(m_networkLayer, m_transportLayer, m_headers,
                     [&length](const auto& record) { length += LengthOf(record); });
    return payloadFollows ? length + m_headers.m_payload.GetByteCount() : length;
}

FrameContext FrameDefinition::MakeFrameContext(int frameIndex, MessageSink& sink) const {
    const CHeaders& h = m_headers;
    FrameContext frame{
        .networkLayer = m_networkLayer,
        .transportLayer = m_transportLayer,
        .frameLength = GetFrameLength(),
        .frameIndex = frameIndex,
        .ethernetHeaderLength = h.m_mac.GetHeaderLength(),
        .payload = h.m_payload.m_bytes,
        .ipv4Source = h.m_ip.GetSrcAddrAt(frameIndex),
        .ipv4Destination = h.m_ip.GetDstAddrAt(frameIndex),
        .sink = sink,
    };
    if (m_networkLayer == Ipv6) {
        frame.ipv6SourceValid = TryParseIpv6Address(h.m_ip6.m_srcAddr, frame.ipv6Source);
        frame.ipv6DestinationValid = TryParseIpv6Address(h.m_ip6.m_dstAddr, frame.ipv6Destination);
    }
    return frame;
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
    m_headers.Serialize(ar);
    m_extensions.Serialize(ar);
}
