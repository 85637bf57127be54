#include "FrameDefinition.h"

#include "Archive.h"
#include "MessageSink.h"

FrameDefinition::FrameDefinition() : m_messageSink(&StandardErrorSink()) {}

int FrameDefinition::GetFrameLength() const {
    int length = m_headers.m_mac.GetHeaderLength();
    switch (m_networkLayer) {
        case Ipv4:
            length += 20;
            break;
        case Ipv6:
            length += 40;
            break;
        case Arp:
            return length + 28;
        case Other:
            return length + m_headers.m_payload.GetByteCount();
        default:
            break;
    }
    switch (m_transportLayer) {
        case Udp:
            length += 8;
            break;
        case Tcp:
            length += 20;
            break;
        case Icmp:
            length += 4;
            break;
        case Igmp:
            return length + 8;
        default:
            break;
    }
    return length + m_headers.m_payload.GetByteCount();
}

const uint8_t* FrameDefinition::BuildFrame(int frameIndex) {
    const int length = GetFrameLength();
    CHeaders& h = m_headers;
    const ByteArray& payload = h.m_payload.m_bytes;

    m_frame.RemoveAll();
    m_frame.Append(h.m_mac.Build(*this, length, 0));
    switch (m_networkLayer) {
        case Ipv4:
            m_frame.Append(h.m_ip.Build(*this, length, frameIndex));
            break;
        case Ipv6:
            m_frame.Append(h.m_ip6.Build(*this, length, frameIndex));
            break;
        case Arp:
            m_frame.Append(h.m_arp.Build(*this, length, frameIndex));
            return m_frame.GetData();
        case Other:
            m_frame.Append(payload);
            return m_frame.GetData();
        default:
            break;
    }
    switch (m_transportLayer) {
        case Udp:
            m_frame.Append(h.m_udp.Build(*this, length, frameIndex));
            break;
        case Tcp:
            m_frame.Append(h.m_tcp.Build(*this, length, frameIndex));
            break;
        case Icmp:
            m_frame.Append(h.m_icmp.Build(*this, length, frameIndex));
            break;
        case Igmp:
            m_frame.Append(h.m_igmp.Build(*this, length, frameIndex));
            return m_frame.GetData();
        default:
            break;
    }
    m_frame.Append(payload);
    return m_frame.GetData();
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
}
