#include "FrameImport.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "FrameRebuild.h"
#include "Ipv6Text.h"

namespace {

// How far the structure of an attempt goes; each falls back from the one before.
enum class Depth { Transport, Network, Ethernet, BareEthernet };

constexpr uint32_t kTagProtocol = 0x8100;
constexpr uint32_t kLargestLength = 1500;  // above it the field is an EtherType
constexpr uint32_t kNoEtherType = 0x10000;
constexpr size_t kLlcSnapLength = 8;
constexpr size_t kPayloadBytesPerLine = 16;

class Frame {
public:
    explicit Frame(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    size_t Size() const { return m_bytes.size(); }
    const uint8_t* At(size_t offset) const { return m_bytes.data() + offset; }
    uint8_t U8(size_t offset) const { return m_bytes[offset]; }
    uint32_t U16(size_t offset) const {
        return static_cast<uint32_t>(U8(offset) << 8 | U8(offset + 1));
    }
    uint32_t U32(size_t offset) const { return U16(offset) << 16 | U16(offset + 2); }

private:
    std::span<const uint8_t> m_bytes;
};

std::string Decimal(uint32_t value) {
    return std::to_string(value);
}

std::string Hex(uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

template <size_t N>
void SetOctets(OctetTexts<N>& texts, const uint8_t* octets) {
    for (size_t i = 0; i < N; ++i) {
        char text[3];
        std::snprintf(text, sizeof text, "%02x", octets[i]);
        texts[i] = text;
    }
}

// Returns the offset after the Ethernet header; etherType is the protocol
// that follows it (from the SNAP header under 802.3), or kNoEtherType.
size_t ImportEthernet(CHeaderMac& mac, const Frame& f, Depth depth, uint32_t& etherType) {
    SetOctets(mac.m_dstAddr, f.At(0));
    SetOctets(mac.m_srcAddr, f.At(6));
    size_t at = 12;
    mac.m_tagged = 0;
    if (depth != Depth::BareEthernet && f.Size() >= 18 && f.U16(12) == kTagProtocol) {
        const uint32_t control = f.U16(14);
        mac.m_tagged = 1;
        mac.m_priority = static_cast<int>(control >> 13);
        mac.m_cfi = static_cast<int>(control >> 12 & 1);
        mac.m_vlanId = Decimal(control & 0x0FFF);
        at = 16;
    }
    const uint32_t typeOrLength = f.U16(at);
    at += 2;
    if (depth != Depth::BareEthernet && typeOrLength <= kLargestLength &&
        f.Size() >= at + kLlcSnapLength) {
        mac.m_format = Ieee8023;
        mac.m_length = Hex(typeOrLength, 4);
        mac.m_autoLength = 0;
        SetOctets(mac.m_llcSnap, f.At(at));
        // RFC 1042: AA AA 03, OUI 0, then an EtherType.
        const bool snap = f.U16(at) == 0xAAAA && f.U32(at + 2) == 0x03000000;
        etherType = snap ? f.U16(at + 6) : kNoEtherType;
        return at + kLlcSnapLength;
    }
    mac.m_format = Dix;
    mac.m_type = Hex(typeOrLength, 4);
    mac.m_autoType = 0;
    etherType = typeOrLength;
    return at;
}

int ChooseNetwork(uint32_t etherType, size_t rest) {
    if (etherType == 0x0800 && rest >= 20)
        return Ipv4;
    if (etherType == 0x86DD && rest >= 40)
        return Ipv6;
    if (etherType == 0x0806 && rest == 28)  // nothing may follow an ARP packet
        return Arp;
    return Other;
}

// carried: the bytes the network header says follow it; rest: those that do.
int ChooseTransport(uint32_t protocol, size_t carried, size_t rest) {
    switch (protocol) {
        case 17:
            return carried >= 8 ? Udp : Raw;
        case 6:
            return carried >= 20 ? Tcp : Raw;
        case 1:
            return carried >= 4 ? Icmp : Raw;
        case 2:  // nothing may follow an IGMP message
            return carried >= 8 && rest == 8 ? Igmp : Raw;
        default:
            return Raw;
    }
}

size_t Carried(size_t rest, uint32_t declared) {
    return std::min<size_t>(rest, declared);
}

int ImportIpv4(CHeaderIP& ip, const Frame& f, size_t at) {
    ip.m_version = static_cast<uint8_t>(f.U8(at) >> 4);
    ip.m_headerLength = static_cast<uint8_t>(f.U8(at) & 0x0F);
    ip.m_tos = Hex(f.U8(at + 1), 2);
    ip.m_totalLength = Decimal(f.U16(at + 2));
    ip.m_autoLength = 0;
    ip.m_identification = Hex(f.U16(at + 4), 4);
    ip.m_fragment = Hex(f.U16(at + 6), 4);
    ip.m_ttl = Decimal(f.U8(at + 8));
    ip.m_protocol = Decimal(f.U8(at + 9));
    ip.m_autoProtocol = 0;
    ip.m_checksum = Hex(f.U16(at + 10), 4);
    ip.m_autoChecksum = 0;
    ip.m_srcAddr = f.U32(at + 12);
    ip.m_dstAddr = f.U32(at + 16);

    // Options stay in the payload, and a later fragment carries no transport header.
    if (ip.m_headerLength != 5 || (f.U16(at + 6) & 0x1FFF) != 0)
        return Raw;
    const size_t rest = f.Size() - at - 20;
    const uint32_t declared = f.U16(at + 2);
    return ChooseTransport(f.U8(at + 9), Carried(rest, declared > 20 ? declared - 20 : 0), rest);
}

int ImportIpv6(CHeaderIP6& ip6, const Frame& f, size_t at) {
    const uint32_t first = f.U32(at);
    ip6.m_version = Decimal(first >> 28);
    ip6.m_trafficClass = Hex(first >> 20 & 0xFF, 2);
    ip6.m_flowLabel = Hex(first & 0xFFFFF, 5);
    ip6.m_payloadLength = Decimal(f.U16(at + 4));
    ip6.m_autoLength = 0;
    ip6.m_nextHeader = Decimal(f.U8(at + 6));
    ip6.m_autoNextHeader = 0;
    ip6.m_hopLimit = Decimal(f.U8(at + 7));
    ip6.m_srcAddr = Ipv6ToText(f.At(at + 8));
    ip6.m_dstAddr = Ipv6ToText(f.At(at + 24));
    // Extension headers have no record and are no transport: they end up raw.
    const size_t rest = f.Size() - at - 40;
    return ChooseTransport(f.U8(at + 6), Carried(rest, f.U16(at + 4)), rest);
}

void ImportArp(CHeaderARP& arp, const Frame& f, size_t at) {
    arp.m_hardwareType = Decimal(f.U16(at));
    arp.m_protocolType = Hex(f.U16(at + 2), 4);
    arp.m_hardwareAddrLength = Decimal(f.U8(at + 4));
    arp.m_protocolAddrLength = Decimal(f.U8(at + 5));
    arp.m_operation = Decimal(f.U16(at + 6));
    SetOctets(arp.m_senderMac, f.At(at + 8));
    arp.m_senderIp = f.U32(at + 14);
    SetOctets(arp.m_targetMac, f.At(at + 18));
    arp.m_targetIp = f.U32(at + 24);
}

void ImportUdp(CHeaderUDP& udp, const Frame& f, size_t at) {
    udp.m_srcPort = Decimal(f.U16(at));
    udp.m_dstPort = Decimal(f.U16(at + 2));
    udp.m_length = Decimal(f.U16(at + 4));
    udp.m_autoLength = 0;
    udp.m_checksum = Hex(f.U16(at + 6), 4);
    udp.m_autoChecksum = 0;
}

void ImportTcp(CHeaderTCP& tcp, const Frame& f, size_t at) {
    tcp.m_srcPort = Decimal(f.U16(at));
    tcp.m_dstPort = Decimal(f.U16(at + 2));
    tcp.m_seqNumber = Decimal(f.U32(at + 4));
    tcp.m_ackNumber = Decimal(f.U32(at + 8));
    // Options follow the 20 bytes in the payload, which the checksum covers alike.
    tcp.m_headerLength = f.U8(at + 12) >> 4;
    const uint8_t flags = f.U8(at + 13);
    tcp.m_flagUrg = flags >> 5 & 1;
    tcp.m_flagAck = flags >> 4 & 1;
    tcp.m_flagPsh = flags >> 3 & 1;
    tcp.m_flagRst = flags >> 2 & 1;
    tcp.m_flagSyn = flags >> 1 & 1;
    tcp.m_flagFin = flags & 1;
    tcp.m_window = Decimal(f.U16(at + 14));
    tcp.m_checksum = Hex(f.U16(at + 16), 4);
    tcp.m_autoChecksum = 0;
    tcp.m_urgentPointer = Decimal(f.U16(at + 18));
}

void ImportIcmp(CHeaderICMP& icmp, const Frame& f, size_t at) {
    icmp.m_type = Decimal(f.U8(at));
    icmp.m_code = Decimal(f.U8(at + 1));
    icmp.m_checksum = Hex(f.U16(at + 2), 4);
    icmp.m_autoChecksum = 0;
}

void ImportIgmp(CHeaderIGMP& igmp, const Frame& f, size_t at) {
    const uint8_t first = f.U8(at);
    const uint8_t second = f.U8(at + 1);
    // A version 1 query (0x11 without a response time) or report (0x12).
    if ((first == 0x11 && second == 0) || first == 0x12) {
        igmp.m_igmpVersion = 0;
        igmp.m_v1Version = Decimal(first >> 4);
        igmp.m_v1Type = Decimal(first & 0x0F);
        igmp.m_v1Unused = Decimal(second);
    } else {
        igmp.m_igmpVersion = 1;
        igmp.m_v2Type = Hex(first, 2);
        igmp.m_v2MaxRespTime = Decimal(second);
    }
    igmp.m_checksum = Hex(f.U16(at + 2), 4);
    igmp.m_autoChecksum = 0;
    igmp.m_groupAddr = f.U32(at + 4);
}

void ImportPayload(CPayload& payload, const Frame& f, size_t at) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve((f.Size() - at) * 3);
    for (size_t i = at; i < f.Size(); ++i) {
        if (i != at)
            text += (i - at) % kPayloadBytesPerLine == 0 ? '\n' : ' ';
        text += kDigits[f.U8(i) >> 4];
        text += kDigits[f.U8(i) & 0x0F];
    }
    payload.m_dataEntry = 1;
    payload.m_data = std::move(text);
    payload.ConvertToBytes();
}

// The records of the layers chosen, every automatic value off.
FrameDefinition Compose(const Frame& f, Depth depth) {
    FrameDefinition def;
    CHeaders& h = def.m_headers;
    uint32_t etherType = kNoEtherType;
    size_t at = ImportEthernet(h.m_mac, f, depth, etherType);

    const bool network = depth == Depth::Transport || depth == Depth::Network;
    def.m_networkLayer = network ? ChooseNetwork(etherType, f.Size() - at) : Other;
    int transport = Raw;
    switch (def.m_networkLayer) {
        case Ipv4:
            transport = ImportIpv4(h.m_ip, f, at);
            at += 20;
            break;
        case Ipv6:
            transport = ImportIpv6(h.m_ip6, f, at);
            at += 40;
            break;
        case Arp:
            ImportArp(h.m_arp, f, at);
            at += 28;
            break;
        default:
            break;
    }
    if (def.m_networkLayer == Ipv4 || def.m_networkLayer == Ipv6) {
        def.m_transportLayer = depth == Depth::Transport ? transport : Raw;
        switch (def.m_transportLayer) {
            case Udp:
                ImportUdp(h.m_udp, f, at);
                at += 8;
                break;
            case Tcp:
                ImportTcp(h.m_tcp, f, at);
                at += 20;
                break;
            case Icmp:
                ImportIcmp(h.m_icmp, f, at);
                at += 4;
                break;
            case Igmp:
                ImportIgmp(h.m_igmp, f, at);
                at += 8;
                break;
            default:
                break;
        }
    }
    ImportPayload(h.m_payload, f, at);
    return def;
}

// The automatic values of the layers the frame uses.
std::vector<int*> AutomaticFlags(FrameDefinition& def) {
    CHeaders& h = def.m_headers;
    std::vector<int*> flags{h.m_mac.m_format == Dix ? &h.m_mac.m_autoType : &h.m_mac.m_autoLength};
    if (def.m_networkLayer == Ipv4)
        flags.insert(flags.end(),
                     {&h.m_ip.m_autoLength, &h.m_ip.m_autoProtocol, &h.m_ip.m_autoChecksum});
    else if (def.m_networkLayer == Ipv6)
        flags.insert(flags.end(), {&h.m_ip6.m_autoLength, &h.m_ip6.m_autoNextHeader});
    else
        return flags;
    switch (def.m_transportLayer) {
        case Udp:
            flags.insert(flags.end(), {&h.m_udp.m_autoLength, &h.m_udp.m_autoChecksum});
            break;
        case Tcp:
            flags.push_back(&h.m_tcp.m_autoChecksum);
            break;
        case Icmp:
            flags.push_back(&h.m_icmp.m_autoChecksum);
            break;
        case Igmp:
            flags.push_back(&h.m_igmp.m_autoChecksum);
            break;
        default:
            break;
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
    if (frame.size() < kEthernetHeaderLength)
        return std::nullopt;
    const Frame f(frame);
    for (Depth depth : {Depth::Transport, Depth::Network, Depth::Ethernet, Depth::BareEthernet}) {
        FrameDefinition def = Compose(f, depth);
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
