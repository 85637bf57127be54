#include "Ipv4Options.h"

#include <algorithm>
#include <array>

#include "FieldVisitor.h"
#include "RowCells.h"
#include "WireFormat.h"
#include "Wording.h"

namespace {

constexpr uint32_t kEndOfList = 0;
constexpr uint32_t kNoOperation = 1;

constexpr std::array<NamedType, 7> kOptionTypes{{
    {kEndOfList, "end", "EOL"},
    {kNoOperation, "nop", "NOP"},
    {7, "record-route", "RR"},
    {68, "timestamp", "TS"},
    {131, "loose-route", "LSRR"},
    {137, "strict-route", "SSRR"},
    {148, "router-alert", "RA"},
}};

bool IsSingleOctet(uint32_t type) {
    return type == kEndOfList || type == kNoOperation;
}

std::string RowText(size_t index) {
    return std::to_string(index + 1);
}

// Appends one option's octets, or answers the message that refuses it.
std::string AppendOption(const Ipv4Option& option, size_t index, std::vector<uint8_t>& bytes) {
    const std::optional<uint32_t> type = ParseTypeCell(option.type, kOptionTypes);
    if (!type)
        return Wording(QV_TEXT("Ipv4Options", "IPv4 オプション %1 行目の種類が不正です。"),
                       {RowText(index)});
    if (IsSingleOctet(*type)) {
        if (!IsAutomaticCell(option.length) || !option.data.empty())
            return Wording(QV_TEXT("Ipv4Options",
                                   "IPv4 オプション %1 行目は1オクテットのオプションです。"
                                   "長さとデータは書けません。"),
                           {RowText(index)});
        bytes.push_back(static_cast<uint8_t>(*type));
        return {};
    }
    const std::optional<std::vector<uint8_t>> data = ParseHexCell(option.data);
    if (!data)
        return Wording(
            QV_TEXT("Ipv4Options", "IPv4 オプション %1 行目のデータが16進数ではありません。"),
            {RowText(index)});
    const std::optional<uint32_t> length = IsAutomaticCell(option.length)
                                               ? std::optional<uint32_t>(2 + data->size())
                                               : ParseCellNumber(option.length);
    if (!length || *length > 255)
        return Wording(
            QV_TEXT("Ipv4Options", "IPv4 オプション %1 行目の長さが1オクテットに収まりません。"),
            {RowText(index)});
    bytes.push_back(static_cast<uint8_t>(*type));
    bytes.push_back(static_cast<uint8_t>(*length));
    bytes.insert(bytes.end(), data->begin(), data->end());
    return {};
}

}  // namespace

void Ipv4Option::DescribeFields(FieldVisitor& fields) {
    fields.Text("type", type);
    fields.Text("length", length);
    fields.Text("data", data);
}

EncodedIpv4Options EncodeIpv4Options(const std::vector<Ipv4Option>& options) {
    EncodedIpv4Options encoded;
    for (size_t i = 0; i < options.size(); ++i) {
        encoded.fault = AppendOption(options[i], i, encoded.bytes);
        if (encoded.fault.empty() && encoded.bytes.size() > wire::kIpv4LargestOptionsLength)
            encoded.fault = Wording(
                QV_TEXT("Ipv4Options", "IPv4 オプションが %1 行目で40オクテットを超えます。"),
                {RowText(i)});
        if (!encoded.fault.empty()) {
            encoded.bytes.clear();
            return encoded;
        }
    }
    encoded.bytes.resize((encoded.bytes.size() + 3) / 4 * 4, 0);
    return encoded;
}

std::optional<std::vector<Ipv4Option>> ImportIpv4Options(std::span<const uint8_t> bytes) {
    std::vector<Ipv4Option> options;
    size_t at = 0;
    while (at < bytes.size()) {
        // Zeros that end the header short of a 4-octet word are the padding built anyway.
        const auto rest = bytes.subspan(at);
        if (rest.size() < 4 &&
            std::all_of(rest.begin(), rest.end(), [](uint8_t b) { return b == 0; }))
            break;
        const uint32_t type = bytes[at];
        Ipv4Option& option = options.emplace_back();
        option.type = TypeCellText(type, kOptionTypes);
        if (IsSingleOctet(type)) {
            ++at;
            continue;
        }
        if (rest.size() < 2 || rest[1] < 2 || rest[1] > rest.size())
            return std::nullopt;
        option.data = HexCellText(rest.subspan(2, rest[1] - 2u));
        at += rest[1];
    }
    return options;
}

std::string Ipv4OptionsSummary(const std::vector<Ipv4Option>& options) {
    std::string summary;
    for (const Ipv4Option& option : options) {
        const std::optional<uint32_t> type = ParseTypeCell(option.type, kOptionTypes);
        if (type && IsSingleOctet(*type))
            continue;
        const NamedType* named = type ? FindNamedType(*type, kOptionTypes) : nullptr;
        summary += '+';
        summary += named != nullptr ? std::string(named->shortName) : "opt" + option.type;
    }
    return summary;
}
