#include "IcmpMessageLayout.h"

#include <algorithm>
#include <array>

namespace {

using enum IcmpPart;

constexpr IcmpPart kUnused[] = {Unused};
constexpr IcmpPart kMtu[] = {Mtu};
constexpr IcmpPart kPointer[] = {Pointer};
constexpr IcmpPart kMld[] = {MldAddress};
constexpr IcmpPart kRouterSolicitation[] = {Reserved, Options};
constexpr IcmpPart kRouterAdvert[] = {RouterAdvertFields, Options};
constexpr IcmpPart kNeighborSolicitation[] = {Reserved, Target, Options};
constexpr IcmpPart kNeighborAdvert[] = {AdvertFlags, Target, Options};
constexpr IcmpPart kRedirect[] = {Reserved, Target, Destination, Options};
constexpr IcmpPart kMldv2Report[] = {MldRecords};

// RFC 4443, 4861, 2710 and 3810.
constexpr std::array<IcmpMessageLayout, 13> kLayouts{{
    {1, "destination unreachable", kUnused},
    {2, "packet too big", kMtu},
    {3, "time exceeded", kUnused},
    {4, "parameter problem", kPointer},
    {130, "MLD query", kMld},
    {131, "MLD report", kMld},
    {132, "MLD done", kMld},
    {133, "RS", kRouterSolicitation},
    {134, "RA", kRouterAdvert},
    {135, "NS", kNeighborSolicitation},
    {136, "NA", kNeighborAdvert},
    {137, "redirect", kRedirect},
    {143, "MLDv2 report", kMldv2Report},
}};

}  // namespace

bool IcmpMessageLayout::Has(IcmpPart part) const {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

const IcmpMessageLayout* FindIcmpv6Layout(uint32_t type) {
    const auto found =
        std::find_if(kLayouts.begin(), kLayouts.end(),
                     [type](const IcmpMessageLayout& layout) { return layout.type == type; });
    return found == kLayouts.end() ? nullptr : &*found;
}
