#include "Ipv6Extensions.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "FieldVisitor.h"
#include "Ipv6Text.h"
#include "RowCells.h"
#include "WireFormat.h"
#include "Wording.h"

namespace {

constexpr uint32_t kHopByHop = 0;
constexpr uint32_t kRouting = 43;
constexpr uint32_t kFragment = 44;
constexpr uint32_t kDestination = 60;
constexpr uint32_t kSegmentRouting = 4;  // routing type

constexpr std::array<NamedType, 4> kExtensionTypes{{
    {kHopByHop, "hop-by-hop", "HBH"},
    {kRouting, "routing", "RH"},
    {kFragment, "fragment", "FRAG"},
    {kDestination, "destination", "DST"},
}};

// Other numbers the importer takes for headers of the common layout
// (RFC 8200 4.8): mobility, HIP, shim6 and the two for experiments.
constexpr std::array<uint32_t, 5> kOtherExtensions{135, 139, 140, 253, 254};

constexpr size_t kUnit = 8;  // extension headers come in 8-octet units
constexpr size_t kLargestHeader = 256 * kUnit;
constexpr size_t kLargestChain = 65535;  // what the IPv6 payload length holds
constexpr uint32_t kLargestFragmentOffset = 0x1fff;

bool IsExtension(uint32_t type) {
    return FindNamedType(type, kExtensionTypes) != nullptr ||
           std::find(kOtherExtensions.begin(), kOtherExtensions.end(), type) !=
               kOtherExtensions.end();
}

// The octets that bring a header of length octets to a whole unit.
size_t PaddingFor(size_t length) {
    return (kUnit - length % kUnit) % kUnit;
}

// Options padded with Pad1 or PadN (RFC 8200 4.2) after the header's first two octets.
void AppendPaddedOptions(std::span<const uint8_t> options, std::vector<uint8_t>& body) {
    body.insert(body.end(), options.begin(), options.end());
    const size_t padding = PaddingFor(2 + body.size());
    if (padding == 1) {
        body.push_back(0);
    } else if (padding > 1) {
        body.push_back(1);
        body.push_back(static_cast<uint8_t>(padding - 2));
        body.insert(body.end(), padding - 2, 0);
    }
}

std::optional<std::vector<Ipv6Address>> ParseAddresses(const std::string& text) {
    std::vector<Ipv6Address> addresses;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        Ipv6Address address;
        if (!TryParseIpv6Address(word, address))
            return std::nullopt;
        addresses.push_back(address);
    }
    return addresses;
}

// A number cell that may say "auto", within largest.
std::optional<uint32_t> ParseAutomatic(const std::string& text, uint32_t automatic,
                                       uint32_t largest) {
    const std::optional<uint32_t> value =
        IsAutomaticCell(text) ? std::optional<uint32_t>(automatic) : ParseCellNumber(text);
    return value && *value <= largest ? value : std::nullopt;
}

std::string AutomaticOrNumber(uint32_t captured, uint32_t automatic) {
    return captured == automatic ? kAutomaticCell : std::to_string(captured);
}

// Builds the headers one after another, stopping at the first fault.
class ChainEncoder {
public:
    ChainEncoder(const std::vector<Ipv6Extension>& rows, uint8_t carried)
        : m_rows(rows), m_carried(carried) {}

    EncodedIpv6Extensions Encode() {
        for (m_index = 0; m_index < m_rows.size(); ++m_index) {
            if (!AppendRow(m_rows[m_index]) || !WithinChain()) {
                m_result.bytes.clear();
                m_result.finalDestination.reset();
                return std::move(m_result);
            }
        }
        if (!m_rows.empty())
            m_result.firstType = static_cast<uint8_t>(TypeOf(m_rows.front()).value_or(0));
        return std::move(m_result);
    }

private:
    static std::optional<uint32_t> TypeOf(const Ipv6Extension& row) {
        return ParseTypeCell(row.type, kExtensionTypes);
    }

    bool Refuse(TextKey key) {
        m_result.fault = Wording(key, {std::to_string(m_index + 1)});
        return false;
    }

    bool WithinChain() {
        if (m_result.bytes.size() <= kLargestChain)
            return true;
        return Refuse(QV_TEXT("Ipv6Extensions",
                              "IPv6 拡張ヘッダが %1 行目でペイロード長の上限65535オクテットを"
                              "超えます。"));
    }

    bool AppendRow(const Ipv6Extension& row) {
        const std::optional<uint32_t> type = TypeOf(row);
        if (!type)
            return Refuse(QV_TEXT("Ipv6Extensions", "IPv6 拡張ヘッダ %1 行目の種類が不正です。"));
        const bool last = m_index + 1 == m_rows.size();
        const uint32_t following = last ? m_carried : TypeOf(m_rows[m_index + 1]).value_or(0);
        const std::optional<uint32_t> nextHeader = ParseAutomatic(row.nextHeader, following, 255);
        if (!nextHeader)
            return Refuse(
                QV_TEXT("Ipv6Extensions", "IPv6 拡張ヘッダ %1 行目の次ヘッダが不正です。"));

        std::vector<uint8_t> body;
        const bool built = *type == kFragment                            ? FragmentBody(row, body)
                           : *type == kRouting                           ? RoutingBody(row, body)
                           : *type == kHopByHop || *type == kDestination ? OptionsBody(row, body)
                                                                         : DataBody(row, body);
        if (!built)
            return false;
        if (2 + body.size() > kLargestHeader)
            return Refuse(
                QV_TEXT("Ipv6Extensions", "IPv6 拡張ヘッダ %1 行目が2048オクテットを超えます。"));
        // A fragment header has no length: its second octet is reserved.
        const uint32_t automatic =
            *type == kFragment ? 0 : static_cast<uint32_t>((2 + body.size()) / kUnit - 1);
        const std::optional<uint32_t> length = ParseAutomatic(row.length, automatic, 255);
        if (!length)
            return Refuse(QV_TEXT("Ipv6Extensions",
                                  "IPv6 拡張ヘッダ %1 行目の長さが1オクテットに収まりません。"));
        m_result.bytes.push_back(static_cast<uint8_t>(*nextHeader));
        m_result.bytes.push_back(static_cast<uint8_t>(*length));
        m_result.bytes.insert(m_result.bytes.end(), body.begin(), body.end());
        return true;
    }

    std::optional<std::vector<uint8_t>> Data(const Ipv6Extension& row) {
        std::optional<std::vector<uint8_t>> data = ParseHexCell(row.data);
        if (!data)
            Refuse(QV_TEXT("Ipv6Extensions",
                           "IPv6 拡張ヘッダ %1 行目のデータが16進数ではありません。"));
        return data;
    }

    bool OptionsBody(const Ipv6Extension& row, std::vector<uint8_t>& body) {
        const std::optional<std::vector<uint8_t>> options = Data(row);
        if (!options)
            return false;
        AppendPaddedOptions(*options, body);
        return true;
    }

    bool DataBody(const Ipv6Extension& row, std::vector<uint8_t>& body) {
        const std::optional<std::vector<uint8_t>> data = Data(row);
        if (!data)
            return false;
        body = *data;
        body.resize(body.size() + PaddingFor(2 + body.size()), 0);
        return true;
    }

    bool FragmentBody(const Ipv6Extension& row, std::vector<uint8_t>& body) {
        const std::optional<uint32_t> offset = ParseCellNumber(row.fragmentOffset);
        const std::optional<uint32_t> more = ParseCellNumber(row.moreFragments);
        const std::optional<uint32_t> identification = ParseCellNumber(row.identification);
        if (!offset || *offset > kLargestFragmentOffset || !more || *more > 1 || !identification)
            return Refuse(
                QV_TEXT("Ipv6Extensions", "IPv6 拡張ヘッダ %1 行目のフラグメントの値が不正です。"));
        body.resize(6);
        wire::StoreBigEndian16(body.data(), *offset << 3 | *more);
        wire::StoreBigEndian32(body.data() + 2, *identification);
        return true;
    }

    bool RoutingBody(const Ipv6Extension& row, std::vector<uint8_t>& body) {
        const std::optional<uint32_t> routingType = ParseCellNumber(row.routingType);
        if (!routingType || *routingType > 255)
            return Refuse(QV_TEXT("Ipv6Extensions",
                                  "IPv6 拡張ヘッダ %1 行目のルーティングタイプが不正です。"));
        const std::optional<std::vector<Ipv6Address>> addresses = ParseAddresses(row.addresses);
        if (!addresses)
            return Refuse(
                QV_TEXT("Ipv6Extensions", "IPv6 拡張ヘッダ %1 行目のアドレスが不正です。"));
        const std::optional<std::vector<uint8_t>> data = Data(row);
        if (!data)
            return false;
        const bool segmentRouting = *routingType == kSegmentRouting;
        const auto count = static_cast<uint32_t>(addresses->size());
        // The segment list's last entry is the first segment to visit.
        const uint32_t automatic = count == 0 ? 0 : segmentRouting ? count - 1 : count;
        const std::optional<uint32_t> segmentsLeft =
            ParseAutomatic(row.segmentsLeft, automatic, 255);
        if (!segmentsLeft)
            return Refuse(
                QV_TEXT("Ipv6Extensions", "IPv6 拡張ヘッダ %1 行目の残りセグメント数が不正です。"));
        body.push_back(static_cast<uint8_t>(*routingType));
        body.push_back(static_cast<uint8_t>(*segmentsLeft));
        if (count != 0) {
            // Type 0's reserved word; segment routing's last entry, flags and tag.
            body.push_back(static_cast<uint8_t>(segmentRouting ? count - 1 : 0));
            body.insert(body.end(), 3, 0);
            for (const Ipv6Address& address : *addresses)
                body.insert(body.end(), address.begin(), address.end());
            if (*segmentsLeft != 0)
                m_result.finalDestination = segmentRouting ? addresses->front() : addresses->back();
        }
        body.insert(body.end(), data->begin(), data->end());
        body.resize(body.size() + PaddingFor(2 + body.size()), 0);
        return true;
    }

    const std::vector<Ipv6Extension>& m_rows;
    uint8_t m_carried;
    size_t m_index = 0;
    EncodedIpv6Extensions m_result;
};

// The options without the padding the build adds anyway.
std::span<const uint8_t> WithoutPadding(std::span<const uint8_t> options) {
    for (size_t cut = std::min<size_t>(kUnit - 1, options.size()); cut > 0; --cut) {
        const auto kept = options.first(options.size() - cut);
        std::vector<uint8_t> padded;
        AppendPaddedOptions(kept, padded);
        if (std::equal(padded.begin(), padded.end(), options.begin(), options.end()))
            return kept;
    }
    return options;
}

// The routing cells of header, a routing header of length octets.
void ImportRouting(std::span<const uint8_t> header, Ipv6Extension& row) {
    const uint8_t routingType = header[2];
    const uint8_t segmentsLeft = header[3];
    row.routingType = std::to_string(routingType);
    size_t count = 0;
    bool listed = false;
    if (routingType == 0) {
        listed = wire::LoadBigEndian32(header.data() + 4) == 0 && (header.size() - 8) % 16 == 0;
        count = (header.size() - 8) / 16;
    } else if (routingType == kSegmentRouting) {
        count = header[4] + size_t{1};
        // The last entry, then flags and tag of zero: what the build writes.
        const uint32_t built = static_cast<uint32_t>(header[4]) << 24;
        listed =
            wire::LoadBigEndian32(header.data() + 4) == built && 8 + 16 * count <= header.size();
    }
    if (!listed || count == 0) {
        row.segmentsLeft = AutomaticOrNumber(segmentsLeft, 0);
        row.data = HexCellText(header.subspan(4));
        return;
    }
    for (size_t i = 0; i < count; ++i)
        row.addresses += (i == 0 ? "" : " ") + Ipv6ToText(header.data() + 8 + 16 * i);
    const auto automatic =
        static_cast<uint32_t>(routingType == kSegmentRouting ? count - 1 : count);
    row.segmentsLeft = AutomaticOrNumber(segmentsLeft, automatic);
    row.data = HexCellText(header.subspan(8 + 16 * count));
}

// The row of one header of the chain, or nothing when it does not read as one.
std::optional<Ipv6Extension> ImportHeader(uint32_t type, std::span<const uint8_t> header) {
    Ipv6Extension row;
    row.type = TypeCellText(type, kExtensionTypes);
    if (type == kFragment) {
        const uint32_t word = wire::LoadBigEndian16(header.data() + 2);
        if ((word & 0x06) != 0)
            return std::nullopt;
        row.length = AutomaticOrNumber(header[1], 0);
        row.fragmentOffset = std::to_string(word >> 3);
        row.moreFragments = std::to_string(word & 1);
        row.identification = std::to_string(wire::LoadBigEndian32(header.data() + 4));
        return row;
    }
    if (type == kRouting)
        ImportRouting(header, row);
    else if (type == kHopByHop || type == kDestination)
        row.data = HexCellText(WithoutPadding(header.subspan(2)));
    else
        row.data = HexCellText(header.subspan(2));
    return row;
}

}  // namespace

void Ipv6Extension::DescribeFields(FieldVisitor& fields) {
    fields.Text("type", type);
    fields.Text("nextHeader", nextHeader);
    fields.Text("length", length);
    fields.Text("routingType", routingType);
    fields.Text("segmentsLeft", segmentsLeft);
    fields.Text("addresses", addresses);
    fields.Text("fragmentOffset", fragmentOffset);
    fields.Text("moreFragments", moreFragments);
    fields.Text("identification", identification);
    fields.Text("data", data);
}

EncodedIpv6Extensions EncodeIpv6Extensions(const std::vector<Ipv6Extension>& extensions,
                                           uint8_t carried) {
    return ChainEncoder(extensions, carried).Encode();
}

std::optional<ImportedIpv6Extensions> ImportIpv6Extensions(std::span<const uint8_t> bytes,
                                                           uint8_t first) {
    ImportedIpv6Extensions chain;
    uint32_t type = first;
    // Every header takes at least a unit, so the walk ends with the bytes.
    while (IsExtension(type)) {
        const auto rest = bytes.subspan(chain.length);
        if (rest.size() < kUnit)
            return std::nullopt;
        const size_t length = type == kFragment ? kUnit : (rest[1] + size_t{1}) * kUnit;
        if (length > rest.size())
            return std::nullopt;
        std::optional<Ipv6Extension> row = ImportHeader(type, rest.first(length));
        if (!row)
            return std::nullopt;
        chain.rows.push_back(std::move(*row));
        chain.length += length;
        type = rest[0];
    }
    chain.carried = static_cast<uint8_t>(type);
    return chain;
}

std::string Ipv6ExtensionsSummary(const std::vector<Ipv6Extension>& extensions) {
    std::string summary;
    for (const Ipv6Extension& extension : extensions) {
        const std::optional<uint32_t> type = ParseTypeCell(extension.type, kExtensionTypes);
        const NamedType* named = type ? FindNamedType(*type, kExtensionTypes) : nullptr;
        summary += ' ';
        summary += named != nullptr ? std::string(named->shortName) : "EH" + extension.type;
    }
    return summary;
}
