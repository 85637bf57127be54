#include "CHeaders.h"

#include <algorithm>
#include <array>

#include "ExtensionMembers.h"
#include "Layers.h"
#include "RecordLayer.h"
#include "SummaryText.h"
#include "WireFormat.h"

namespace {

// A choice for no header at its level: the payload follows directly.
class PayloadOnlyLayer : public Layer {
public:
    using Layer::Layer;
    int GetLength(const CHeaders&) const override { return 0; }
    const ByteArray* Build(CHeaders&, const FrameContext&) const override { return nullptr; }
    LayerRead Import(CHeaders&, std::span<const uint8_t>, size_t) const override { return {}; }
};

// No network header: the summary names the Ethernet type and addresses.
class NoNetworkLayer final : public PayloadOnlyLayer {
public:
    using PayloadOnlyLayer::PayloadOnlyLayer;
    std::string Summarize(const CHeaders& headers, const SummaryEndpoints&,
                          const FrameContext&) const override {
        const CHeaderMac& mac = headers.m_mac;
        const std::string flow =
            Flow(HardwareAddressText(mac.m_srcAddr), HardwareAddressText(mac.m_dstAddr));
        return mac.m_format == Dix ? "type " + mac.m_type + ' ' + flow : flow;
    }
};

// No transport header: the summary names the protocol between the addresses.
class NoTransportLayer final : public PayloadOnlyLayer {
public:
    using PayloadOnlyLayer::PayloadOnlyLayer;
    std::string Summarize(const CHeaders&, const SummaryEndpoints& endpoints,
                          const FrameContext&) const override {
        return endpoints.unknownProtocol + ' ' + Flow(endpoints.source, endpoints.destination);
    }
};

const RecordLayer<CHeaderIP, &CHeaders::m_ip> kIpv4{Ipv4, "IPv4", wire::kEtherTypeIpv4,
                                                    NextLayer::Transport};
const RecordLayer<CHeaderIP6, &CHeaders::m_ip6> kIpv6{Ipv6, "IPv6", wire::kEtherTypeIpv6,
                                                      NextLayer::Transport};
const RecordLayer<CHeaderARP, &CHeaders::m_arp> kArp{Arp, "ARP", wire::kEtherTypeArp,
                                                     NextLayer::Nothing};
const NoNetworkLayer kOtherNetwork{Other, "", Layer::kNoNumber, NextLayer::Payload};

const RecordLayer<CHeaderUDP, &CHeaders::m_udp> kUdp{Udp, "UDP", wire::kProtocolUdp,
                                                     NextLayer::Payload};
const RecordLayer<CHeaderTCP, &CHeaders::m_tcp> kTcp{Tcp, "TCP", wire::kProtocolTcp,
                                                     NextLayer::Payload};
const RecordLayer<CHeaderICMP, &CHeaders::m_icmp> kIcmp{Icmp, "ICMP", wire::kProtocolIcmp,
                                                        NextLayer::Payload};
const RecordLayer<CHeaderIGMP, &CHeaders::m_igmp> kIgmp{Igmp, "IGMP", wire::kProtocolIgmp,
                                                        NextLayer::Nothing};
const NoTransportLayer kRawTransport{Raw, "", Layer::kNoNumber, NextLayer::Payload};

// In choice order.
const std::array<const Layer*, 4> kNetworkLayers{&kIpv4, &kIpv6, &kArp, &kOtherNetwork};
const std::array<const Layer*, 5> kTransportLayers{&kUdp, &kTcp, &kIcmp, &kIgmp, &kRawTransport};

const Layer* FindChoice(std::span<const Layer* const> layers, int choice) {
    return choice >= 0 && static_cast<size_t>(choice) < layers.size()
               ? layers[static_cast<size_t>(choice)]
               : nullptr;
}

const Layer* FindNumber(std::span<const Layer* const> layers, uint32_t number) {
    const auto found = std::find_if(layers.begin(), layers.end(), [number](const Layer* layer) {
        return layer->GetNumber() == number;
    });
    return found == layers.end() ? nullptr : *found;
}

// A record whose fields go on in an entry of the extension block: its
// DescribeExtensionFields lists them, under its kExtensionTag.
template <auto Member>
constexpr ExtensionMember<CHeaders> ExtensionOf() {
    using Record = std::remove_reference_t<decltype(std::declval<CHeaders&>().*Member)>;
    return {Record::kExtensionTag, [](CHeaders& headers, FieldVisitor& fields) {
                (headers.*Member).DescribeExtensionFields(fields);
            }};
}

constexpr std::array kRecordExtensions{
    ExtensionOf<&CHeaders::m_mac>(),
    ExtensionOf<&CHeaders::m_ip>(),
    ExtensionOf<&CHeaders::m_ip6>(),
    ExtensionOf<&CHeaders::m_tcp>(),
    ExtensionOf<&CHeaders::m_icmp>(),
};

}  // namespace

std::span<const Layer* const> NetworkLayers() {
    return kNetworkLayers;
}
std::span<const Layer* const> TransportLayers() {
    return kTransportLayers;
}
const Layer* FindNetworkLayer(int choice) {
    return FindChoice(kNetworkLayers, choice);
}
const Layer* FindTransportLayer(int choice) {
    return FindChoice(kTransportLayers, choice);
}
const Layer* FindNetworkLayerByEtherType(uint32_t etherType) {
    return FindNumber(kNetworkLayers, etherType);
}
const Layer* FindTransportLayerByProtocol(const Layer& network, uint32_t protocol) {
    const auto over = std::find_if(kTransportLayers.begin(), kTransportLayers.end(),
                                   [&network, protocol](const Layer* layer) {
                                       return layer->GetNumberOver(network) == protocol;
                                   });
    return over != kTransportLayers.end() ? *over : FindNumber(kTransportLayers, protocol);
}
const Layer& PayloadOnlyNetwork() {
    return kOtherNetwork;
}
const Layer& PayloadOnlyTransport() {
    return kRawTransport;
}

bool CHeaders::UsesFrameIndex() const {
    const auto uses = [this](const Layer* layer) { return layer->UsesFrameIndex(*this); };
    return std::any_of(kNetworkLayers.begin(), kNetworkLayers.end(), uses) ||
           std::any_of(kTransportLayers.begin(), kTransportLayers.end(), uses);
}

void CHeaders::FollowNetwork(const Layer& network) {
    m_icmp.FollowNetwork(network);
}

void CHeaders::Serialize(Archive& ar) {
    m_mac.Serialize(ar);
    m_ip.Serialize(ar);
    m_ip6.Serialize(ar);
    m_udp.Serialize(ar);
    m_tcp.Serialize(ar);
    m_icmp.Serialize(ar);
    m_igmp.Serialize(ar);
    m_arp.Serialize(ar);
    m_payload.Serialize(ar);
}

void CHeaders::StoreExtensions(DefinitionExtensions& extensions) {
    StoreExtensionMembers<CHeaders>(kRecordExtensions, *this, extensions);
}

void CHeaders::LoadExtensions(DefinitionExtensions& extensions) {
    LoadExtensionMembers<CHeaders>(kRecordExtensions, *this, extensions);
}

bool CHeaders::IsRecordExtension(uint32_t tag) {
    return OwnsExtension<CHeaders>(kRecordExtensions, tag);
}
