#include "TcpOption.h"

#include <array>
#include <string_view>
#include <vector>

#include "ByteArray.h"
#include "FieldVisitor.h"
#include "HexBytes.h"
#include "RowCells.h"
#include "Wording.h"

namespace {

enum Kind : uint8_t {
    kEndOfList = 0,
    kNoOperation = 1,
    kMaximumSegmentSize = 2,
    kWindowScale = 3,
    kSackPermitted = 4,
    kSack = 5,
    kTimestamps = 8,
};

struct NamedKind {
    const char* name;
    uint8_t kind;
};
constexpr NamedKind kNamedKinds[] = {
    {"end", kEndOfList},
    {"nop", kNoOperation},
    {"mss", kMaximumSegmentSize},
    {"wscale", kWindowScale},
    {"sack-permitted", kSackPermitted},
    {"sack", kSack},
    {"timestamps", kTimestamps},
};

constexpr size_t kSackBlockLength = 8;

const NamedKind* FindNamedKind(std::string_view name) {
    for (const NamedKind& named : kNamedKinds)
        if (name == named.name)
            return &named;
    return nullptr;
}

const char* KindName(uint8_t kind) {
    for (const NamedKind& named : kNamedKinds)
        if (kind == named.kind)
            return named.name;
    return nullptr;
}

// A cell's number no larger than largest.
std::optional<uint64_t> ReadNumber(std::string_view text, uint64_t largest) {
    const std::optional<uint32_t> value = ParseCellNumber(text);
    if (!value || *value > largest)
        return std::nullopt;
    return *value;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The words of text between white space, one at a time.
class Words {
public:
    explicit Words(std::string_view text) : m_rest(text) {}

    std::optional<std::string_view> Next() {
        while (!m_rest.empty() && IsSpace(m_rest.front()))
            m_rest.remove_prefix(1);
        if (m_rest.empty())
            return std::nullopt;
        size_t length = 0;
        while (length < m_rest.size() && !IsSpace(m_rest[length]))
            ++length;
        const std::string_view word = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return word;
    }

private:
    std::string_view m_rest;
};

// A row's bytes: the longest a header can hold, and whether the row wanted more.
class RowBytes {
public:
    void Add(uint8_t byte) {
        if (m_size == m_bytes.size())
            m_overflow = true;
        else
            m_bytes[m_size++] = byte;
    }
    void Add16(uint32_t value) {
        Add(static_cast<uint8_t>(value >> 8));
        Add(static_cast<uint8_t>(value));
    }
    void Add32(uint32_t value) {
        Add16(value >> 16);
        Add16(value);
    }
    void SetAt(size_t index, uint8_t byte) { m_bytes[index] = byte; }
    size_t GetSize() const { return m_size; }
    const uint8_t* GetData() const { return m_bytes.data(); }
    bool Overflowed() const { return m_overflow; }

private:
    std::array<uint8_t, kLargestTcpOptionsLength> m_bytes{};
    size_t m_size = 0;
    bool m_overflow = false;
};

TcpOptionFault AddNumbers(std::string_view value, size_t count, uint64_t largest, RowBytes& row) {
    Words words(value);
    for (size_t i = 0; i < count; ++i) {
        const std::optional<std::string_view> word = words.Next();
        const std::optional<uint64_t> number = word ? ReadNumber(*word, largest) : std::nullopt;
        if (!number)
            return TcpOptionFault::BadValue;
        if (largest > 0xffff)
            row.Add32(static_cast<uint32_t>(*number));
        else if (largest > 0xff)
            row.Add16(static_cast<uint32_t>(*number));
        else
            row.Add(static_cast<uint8_t>(*number));
    }
    return words.Next() ? TcpOptionFault::BadValue : TcpOptionFault::None;
}

// SACK blocks as "left-right", separated by white space.
TcpOptionFault AddSackBlocks(std::string_view value, RowBytes& row) {
    Words words(value);
    while (const std::optional<std::string_view> word = words.Next()) {
        const size_t dash = word->find('-');
        const std::optional<uint64_t> left = dash == std::string_view::npos
                                                 ? std::nullopt
                                                 : ReadNumber(word->substr(0, dash), 0xffffffff);
        const std::optional<uint64_t> right =
            left ? ReadNumber(word->substr(dash + 1), 0xffffffff) : std::nullopt;
        if (!right)
            return TcpOptionFault::BadValue;
        row.Add32(static_cast<uint32_t>(*left));
        row.Add32(static_cast<uint32_t>(*right));
    }
    return TcpOptionFault::None;
}

TcpOptionFault AddHexData(std::string_view data, RowBytes& row) {
    const HexBytesResult read =
        ReadHexBytes(data, SIZE_MAX, [&row](uint8_t byte) { row.Add(byte); });
    return read == HexBytesResult::Converted ? TcpOptionFault::None : TcpOptionFault::BadData;
}

TcpOptionFault AddValue(const NamedKind& named, std::string_view value, RowBytes& row) {
    switch (named.kind) {
        case kMaximumSegmentSize:
            return AddNumbers(value, 1, 0xffff, row);
        case kWindowScale:
            return AddNumbers(value, 1, 0xff, row);
        case kTimestamps:
            return AddNumbers(value, 2, 0xffffffff, row);
        case kSack:
            return AddSackBlocks(value, row);
        default:
            return Words(value).Next() ? TcpOptionFault::BadValue : TcpOptionFault::None;
    }
}

// The row's bytes; a fault leaves them unfinished.
TcpOptionFault EncodeRow(const TcpOption& option, RowBytes& row) {
    const NamedKind* named = FindNamedKind(option.m_kind);
    const std::optional<uint64_t> number = named ? std::nullopt : ReadNumber(option.m_kind, 0xff);
    if (!named && !number)
        return TcpOptionFault::BadKind;
    row.Add(named ? named->kind : static_cast<uint8_t>(*number));
    if (named && (named->kind == kEndOfList || named->kind == kNoOperation))
        return AddValue(*named, option.m_value, row);

    const bool automatic = option.m_length == "auto";
    const std::optional<uint64_t> typed =
        automatic ? std::nullopt : ReadNumber(option.m_length, 0xff);
    if (!automatic && !typed)
        return TcpOptionFault::BadLength;
    row.Add(static_cast<uint8_t>(typed.value_or(0)));
    const TcpOptionFault fault =
        named ? AddValue(*named, option.m_value, row) : AddHexData(option.m_value, row);
    if (fault != TcpOptionFault::None)
        return fault;
    row.SetAt(1, static_cast<uint8_t>(typed.value_or(row.GetSize())));
    return TcpOptionFault::None;
}

size_t Padded(size_t length) {
    return (length + 3) / 4 * 4;
}

// Hands each row's bytes to output until a row cannot be built; a typed
// length must end within the padded options.
template <class Output>
TcpOptionsEncoding Encode(std::span<const TcpOption> options, Output&& output) {
    struct Reach {
        size_t row;
        size_t end;
    };
    std::array<Reach, kLargestTcpOptionsLength> reaches{};
    size_t reachCount = 0;
    size_t length = 0;
    for (size_t i = 0; i < options.size(); ++i) {
        RowBytes row;
        const TcpOptionFault fault = EncodeRow(options[i], row);
        if (fault != TcpOptionFault::None)
            return {fault, i};
        if (row.Overflowed() || length + row.GetSize() > kLargestTcpOptionsLength)
            return {TcpOptionFault::TooLong, i};
        if (row.GetSize() >= 2)
            reaches[reachCount++] = {i, length + row.GetData()[1]};
        output(row);
        length += row.GetSize();
    }
    for (size_t i = 0; i < reachCount; ++i)
        if (reaches[i].end > Padded(length))
            return {TcpOptionFault::LengthDoesNotFit, reaches[i].row};
    return {};
}

}  // namespace

void TcpOption::DescribeFields(FieldVisitor& fields) {
    fields.Text("kind", m_kind);
    fields.Text("length", m_length);
    fields.Text("value", m_value);
}

TcpOptionsEncoding EncodeTcpOptions(std::span<const TcpOption> options, ByteArray& bytes) {
    return Encode(options,
                  [&bytes](const RowBytes& row) { bytes.Append(row.GetData(), row.GetSize()); });
}

size_t TcpOptionsLength(std::span<const TcpOption> options) {
    size_t length = 0;
    Encode(options, [&length](const RowBytes& row) { length += row.GetSize(); });
    return length;
}

std::string TcpOptionMessage(const TcpOptionsEncoding& encoding) {
    const std::string row = std::to_string(encoding.faultRow + 1);
    switch (encoding.fault) {
        case TcpOptionFault::BadKind:
            return Wording(QV_TEXT("TcpOption",
                                   "TCP オプションの %1 行目: 種別には名前 (mss, wscale, "
                                   "sack-permitted, sack, timestamps, nop, end) か 0 から 255 の"
                                   "数値を指定してください。"),
                           {row});
        case TcpOptionFault::BadValue:
            return Wording(QV_TEXT("TcpOption",
                                   "TCP オプションの %1 行目: 値が種別に合いません "
                                   "(mss は 0-65535、wscale は 0-255、timestamps は 2 つの数値、"
                                   "sack は「左端-右端」の並び、ほかの名前は空)。"),
                           {row});
        case TcpOptionFault::BadData:
            return Wording(QV_TEXT("TcpOption",
                                   "TCP オプションの %1 行目: データは 1 バイト 2 文字の "
                                   "16 進数 (0-9, a-f) で指定してください。"),
                           {row});
        case TcpOptionFault::BadLength:
            return Wording(QV_TEXT("TcpOption",
                                   "TCP オプションの %1 行目: 長さには auto か 0 から 255 の"
                                   "数値を指定してください。"),
                           {row});
        case TcpOptionFault::LengthDoesNotFit:
            return Wording(
                QV_TEXT("TcpOption",
                        "TCP オプションの %1 行目: 長さがオプションの終わりを越えます。"),
                {row});
        case TcpOptionFault::TooLong:
            return Wording(QV_TEXT("TcpOption",
                                   "TCP オプションの %1 行目: オプションが TCP ヘッダに入る "
                                   "40 バイトを超えます。"),
                           {row});
        case TcpOptionFault::None:
            break;
    }
    return "";
}

namespace {

std::string NumbersText(const uint8_t* bytes, size_t count, size_t width) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        uint32_t value = 0;
        for (size_t b = 0; b < width; ++b)
            value = value << 8 | bytes[i * width + b];
        text += (i == 0 ? "" : " ") + std::to_string(value);
    }
    return text;
}

std::string SackBlocksText(const uint8_t* bytes, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        const std::string edges = NumbersText(bytes + i * kSackBlockLength, 2, 4);
        text += (i == 0 ? "" : " ") + edges.substr(0, edges.find(' ')) + '-' +
                edges.substr(edges.find(' ') + 1);
    }
    return text;
}

// The value of a named kind whose length is the one it always has; nothing otherwise.
std::optional<std::string> NamedValue(uint8_t kind, const uint8_t* data, size_t length) {
    switch (kind) {
        case kMaximumSegmentSize:
            return length == 2 ? std::optional(NumbersText(data, 1, 2)) : std::nullopt;
        case kWindowScale:
            return length == 1 ? std::optional(NumbersText(data, 1, 1)) : std::nullopt;
        case kTimestamps:
            return length == 8 ? std::optional(NumbersText(data, 2, 4)) : std::nullopt;
        case kSack:
            return length > 0 && length % kSackBlockLength == 0
                       ? std::optional(SackBlocksText(data, length / kSackBlockLength))
                       : std::nullopt;
        case kSackPermitted:
            return length == 0 ? std::optional(std::string()) : std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<std::vector<TcpOption>> DecodeTcpOptions(std::span<const uint8_t> bytes) {
    std::vector<TcpOption> rows;
    size_t at = 0;
    while (at < bytes.size()) {
        const uint8_t kind = bytes[at];
        if (kind == kEndOfList || kind == kNoOperation) {
            rows.push_back({.m_kind = KindName(kind), .m_length = "auto", .m_value = {}});
            ++at;
            continue;
        }
        if (at + 1 == bytes.size())
            return std::nullopt;
        const size_t length = bytes[at + 1];
        if (length < 2 || at + length > bytes.size())
            return std::nullopt;
        const uint8_t* data = bytes.data() + at + 2;
        if (std::optional<std::string> value = NamedValue(kind, data, length - 2))
            rows.push_back(
                {.m_kind = KindName(kind), .m_length = "auto", .m_value = std::move(*value)});
        else
            rows.push_back({.m_kind = std::to_string(kind),
                            .m_length = "auto",
                            .m_value = HexCellText({data, length - 2})});
        at += length;
    }
    // Up to three zeros that end the options are the padding the header adds of itself.
    for (int padding = 0; padding < 3 && !rows.empty() && rows.back().m_kind == "end"; ++padding)
        rows.pop_back();
    return rows;
}
