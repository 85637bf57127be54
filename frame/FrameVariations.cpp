#include "FrameVariations.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "AddressText.h"
#include "FieldText.h"
#include "FrameDefinition.h"
#include "MessageSink.h"
#include "NumberText.h"
#include "OctetTexts.h"
#include "RowCells.h"

namespace {

constexpr const char* kRowsKey = "variations";
constexpr const char* kSeedKey = "variationSeed";

// Rows that draw at random each start from the seed this far from the row
// before, so that two rows over the same range do not draw alike.
constexpr uint64_t kRowSeedSpacing = 0xd1b54a32d192ed03ULL;

uint64_t Mask(unsigned bitCount) {
    return bitCount >= 64 ? ~0ULL : (1ULL << bitCount) - 1;
}

// bitCount bits of bytes from bitOffset, the first the most significant.
uint64_t ReadBits(std::span<const uint8_t> bytes, size_t bitOffset, unsigned bitCount) {
    uint64_t value = 0;
    for (size_t bit = bitOffset; bit < bitOffset + bitCount; ++bit)
        value = value << 1 | (bytes[bit / 8] >> (7 - bit % 8) & 1);
    return value;
}

class DiscardingSink final : public MessageSink {
public:
    void ShowMessage(const std::string&) override {}
};

// Where a row's field lies in the frame.
struct Target {
    size_t bitOffset;
    unsigned bitCount;
    FieldNotation notation;
};

// Resolves one row; every refusal names it.
class RowResolver {
public:
    RowResolver(const VariationRow& row, size_t index, std::span<const uint8_t> frame)
        : m_row(row), m_number(std::to_string(index + 1)), m_frame(frame) {}

    VariedField Resolve(const std::vector<PlacedLayerFields>& chosen, uint64_t seed);

private:
    // The message's %1 is the row's number, the arguments follow.
    [[noreturn]] void Refuse(TextKey message, std::string_view second = {},
                             std::string_view third = {}, std::string_view fourth = {}) const {
        throw VariationError(kRowsKey, Wording(message, {m_number, second, third, fourth}));
    }
    Target FindTarget(const std::vector<PlacedLayerFields>& chosen) const;
    Target OffsetTarget() const;
    // Cuts the target to the row's bit range; answers the range's first bit
    // within the field.
    unsigned ApplyBitRange(Target& target) const;
    // A value of the row's bit range: a number, or the whole field in its
    // notation, of which the range's bits are taken.
    uint64_t Value(const std::string& text, TextKey name) const;
    std::optional<uint64_t> NotationValue(const std::string& text) const;
    uint64_t CountOf(const VariedField& varied) const;

    const VariationRow& m_row;
    std::string m_number;
    std::span<const uint8_t> m_frame;
    Target m_field{};        // the whole field
    unsigned m_rangeAt = 0;  // the range's first bit within it
    unsigned m_rangeBits = 0;
};

Target RowResolver::FindTarget(const std::vector<PlacedLayerFields>& chosen) const {
    if (m_row.layer == VariationRow::kOffsetLayer)
        return OffsetTarget();
    for (const PlacedLayerFields& placed : chosen) {
        if (m_row.layer != placed.layer.key)
            continue;
        for (const VariableField& field : placed.layer.fields)
            if (field.name == m_row.field)
                return {field.bitOffset, field.bitCount, field.notation};
    }
    Refuse(QV_TEXT("Variations", "変化 %1 行目のフィールド %2 は選んだレイヤにありません。"),
           m_row.layer + '.' + m_row.field);
}

Target RowResolver::OffsetTarget() const {
    const std::optional<uint64_t> offset = ParseWholeNumber64(m_row.offset);
    if (!offset)
        Refuse(QV_TEXT("Variations", "変化 %1 行目のオフセットにはバイト数を指定してください。"));
    const std::optional<uint32_t> width = ParseWholeNumber(m_row.width, 8);
    if (!width || (*width != 1 && *width != 2 && *width != 4 && *width != 8))
        Refuse(QV_TEXT("Variations",
                       "変化 %1 行目の幅には 1、2、4、8 のいずれかを指定してください。"));
    if (*offset > m_frame.size() || m_frame.size() - *offset < *width)
        Refuse(QV_TEXT("Variations",
                       "変化 %1 行目のオフセット %2 と幅 %3 がフレーム (%4 バイト) の外に出ます。"),
               std::to_string(*offset), std::to_string(*width), std::to_string(m_frame.size()));
    return {static_cast<size_t>(*offset) * 8, *width * 8, FieldNotation::Number};
}

unsigned RowResolver::ApplyBitRange(Target& target) const {
    if (m_row.bits.empty())
        return 0;
    const std::string_view bits = m_row.bits;
    const size_t dash = bits.find('-');
    const std::optional<uint32_t> from =
        ParseWholeNumber(bits.substr(0, dash), target.bitCount - 1);
    const std::optional<uint32_t> to =
        dash == std::string_view::npos
            ? from
            : ParseWholeNumber(bits.substr(dash + 1), target.bitCount - 1);
    if (!from || !to || *from > *to)
        Refuse(QV_TEXT("Variations",
                       "変化 %1 行目のビット範囲「%2」には、フィールドのビット "
                       "0-%3 の中の「先頭-末尾」を指定してください。"),
               m_row.bits, std::to_string(target.bitCount - 1));
    target.bitOffset += *from;
    target.bitCount = *to - *from + 1;
    return *from;
}

std::optional<uint64_t> RowResolver::NotationValue(const std::string& text) const {
    std::array<uint8_t, 16> bytes{};
    switch (m_field.notation) {
        case FieldNotation::Number:
            return std::nullopt;
        case FieldNotation::Mac: {
            if (text.find_first_of(":-") == std::string::npos)
                return std::nullopt;
            OctetTexts<6> octets;
            std::string colons = text;
            std::replace(colons.begin(), colons.end(), '-', ':');
            try {
                OctetsFromColonText(colons, octets);
            } catch (const TextFormError&) {
                return std::nullopt;
            }
            for (const std::string& octet : octets)
                if (!ParseWholeNumber("0x" + octet, 0xff))
                    return std::nullopt;
            ParseOctets(octets, bytes.data());
            break;
        }
        case FieldNotation::Ipv4: {
            if (text.find('.') == std::string::npos)
                return std::nullopt;
            try {
                const uint32_t address = Ipv4AddressFromText(text);
                for (size_t i = 0; i < 4; ++i)
                    bytes[i] = static_cast<uint8_t>(address >> (24 - 8 * i));
            } catch (const TextFormError&) {
                return std::nullopt;
            }
            break;
        }
        case FieldNotation::Ipv6: {
            Ipv6Address address;
            if (text.find(':') == std::string::npos || !TryParseIpv6Address(text, address))
                return std::nullopt;
            std::copy(address.begin(), address.end(), bytes.begin());
            break;
        }
    }
    return ReadBits(bytes, m_rangeAt, m_rangeBits);
}

uint64_t RowResolver::Value(const std::string& text, TextKey name) const {
    if (const std::optional<uint64_t> value = NotationValue(text))
        return *value;
    const std::optional<uint64_t> number = ParseWholeNumber64(text);
    if (!number)
        Refuse(QV_TEXT("Variations",
                       "変化 %1 行目の%2「%3」は数値か、フィールドの書き方で指定してください。"),
               Wording(name), text);
    if (*number > Mask(m_rangeBits))
        Refuse(
            QV_TEXT("Variations", "変化 %1 行目の%2「%3」がフィールドのビット数に収まりません。"),
            Wording(name), text);
    return *number;
}

uint64_t RowResolver::CountOf(const VariedField& varied) const {
    if (!m_row.count.empty() && !m_row.last.empty())
        Refuse(QV_TEXT("Variations",
                       "変化 %1 行目には個数か最終値のどちらか一方を指定してください。"));
    if (!m_row.count.empty()) {
        const std::optional<uint64_t> count = ParseWholeNumber64(m_row.count);
        if (!count || *count == 0)
            Refuse(
                QV_TEXT("Variations", "変化 %1 行目の個数には 1 以上の数値を指定してください。"));
        return *count;
    }
    if (!m_row.last.empty()) {
        const uint64_t last = Value(m_row.last, QV_TEXT("Variations", "最終値"));
        const uint64_t distance =
            (varied.mode == VariedField::Mode::Increment ? last - varied.first
                                                         : varied.first - last) &
            Mask(m_rangeBits);
        if (distance == 0)
            return 1;
        if (varied.step == 0 || distance % varied.step != 0)
            Refuse(QV_TEXT("Variations",
                           "変化 %1 行目の最終値「%2」には初期値から増分ずつ進んで届きません。"),
                   m_row.last);
        return distance / varied.step + 1;
    }
    // Every value the bits hold, after which the field wraps by itself.
    return m_rangeBits >= 64 ? ~0ULL : 1ULL << m_rangeBits;
}

VariedField RowResolver::Resolve(const std::vector<PlacedLayerFields>& chosen, uint64_t seed) {
    m_field = FindTarget(chosen);
    if (m_field.bitOffset + m_field.bitCount > m_frame.size() * 8)
        Refuse(QV_TEXT("Variations", "変化 %1 行目のフィールド %2 がフレームの外に出ます。"),
               m_row.layer + '.' + m_row.field);
    Target range = m_field;
    m_rangeAt = ApplyBitRange(range);
    m_rangeBits = range.bitCount;
    if (m_rangeBits > 64)
        Refuse(QV_TEXT("Variations",
                       "変化 %1 行目のフィールドは %2 ビットあります。64 ビットまでの"
                       "ビット範囲を指定してください。"),
               std::to_string(m_rangeBits));

    VariedField varied;
    varied.bitOffset = range.bitOffset;
    varied.bitCount = m_rangeBits;
    if (m_row.mode == RandomMode) {
        varied.mode = VariedField::Mode::Random;
        varied.low = m_row.low.empty() ? 0 : Value(m_row.low, QV_TEXT("Variations", "下限"));
        varied.high = m_row.high.empty() ? Mask(m_rangeBits)
                                         : Value(m_row.high, QV_TEXT("Variations", "上限"));
        if (varied.low > varied.high)
            Refuse(QV_TEXT("Variations",
                           "変化 %1 行目の下限「%2」が上限「%3」より大きくなっています。"),
                   m_row.low, m_row.high);
        varied.seed = seed;
        return varied;
    }
    if (m_row.mode != IncrementMode && m_row.mode != DecrementMode)
        Refuse(QV_TEXT("Variations", "変化 %1 行目の変え方が不正です。"));
    varied.mode =
        m_row.mode == IncrementMode ? VariedField::Mode::Increment : VariedField::Mode::Decrement;
    varied.first = IsAutomaticCell(m_row.first)
                       ? ReadBits(m_frame, varied.bitOffset, varied.bitCount)
                       : Value(m_row.first, QV_TEXT("Variations", "初期値"));
    varied.step = m_row.step.empty() ? 1 : Value(m_row.step, QV_TEXT("Variations", "増分"));
    varied.count = CountOf(varied);
    return varied;
}

}  // namespace

std::vector<PlacedLayerFields> ChosenVariableFields(const FrameDefinition& def) {
    std::vector<PlacedLayerFields> chosen;
    chosen.push_back({"Ethernet", def.m_headers.m_mac.GetVariableFields()});
    for (const PlacedLayer& placed : def.GetPlacedLayers()) {
        LayerFields layer = placed.layer->GetVariableFields(def.m_headers);
        if (layer.key == nullptr)
            continue;
        for (VariableField& field : layer.fields)
            field.bitOffset += placed.at * 8;
        chosen.push_back({placed.layer->GetName(), std::move(layer)});
    }
    return chosen;
}

std::vector<VariedField> ResolveVariations(const FrameDefinition& def) {
    const std::optional<uint64_t> seed = ParseWholeNumber64(def.m_variations.seed);
    if (!seed)
        throw VariationError(kSeedKey,
                             Wording(QV_TEXT("Variations",
                                             "変化のシードには 0 から "
                                             "18446744073709551615 の数値を指定してください。")));
    const std::vector<VariationRow>& rows = def.m_variations.rows;
    if (rows.empty())
        return {};

    // Frame 0 as built: where an automatic first value comes from, and how
    // long the frame is.
    FrameDefinition built = def;
    std::vector<uint8_t> frame(static_cast<size_t>(built.GetFrameLength()));
    DiscardingSink sink;
    built.BuildFrame(0, frame, sink);

    const std::vector<PlacedLayerFields> chosen = ChosenVariableFields(def);
    std::vector<VariedField> varied;
    for (size_t i = 0; i < rows.size(); ++i)
        varied.push_back(
            RowResolver(rows[i], i, frame).Resolve(chosen, *seed + i * kRowSeedSpacing));
    return varied;
}

std::vector<VariedField> ResolveVariations(const FrameDefinition& def, int networkLayer,
                                           int transportLayer) {
    FrameDefinition chosen = def;
    chosen.m_networkLayer = networkLayer;
    chosen.m_transportLayer = transportLayer;
    chosen.ConvertPayload();
    return ResolveVariations(chosen);
}
