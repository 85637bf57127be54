#include "IcmpMessageBody.h"

#include <algorithm>
#include <string>

#include "AddressText.h"
#include "ByteArray.h"
#include "CHeaderICMP.h"
#include "CapturedText.h"
#include "HexBytes.h"
#include "IcmpMessageLayout.h"
#include "Ipv6Text.h"
#include "MessageSink.h"
#include "NumberText.h"
#include "RowCells.h"
#include "WireFormat.h"
#include "Wording.h"

namespace {

using enum IcmpPart;

// Neighbour-discovery options (RFC 4861 4.6).
constexpr uint32_t kSourceLinkAddress = 1;
constexpr uint32_t kTargetLinkAddress = 2;
constexpr uint32_t kPrefixInformation = 3;
constexpr uint32_t kMtuOption = 5;
constexpr size_t kOptionUnit = 8;
constexpr uint32_t kLargestOptionUnits = 255;
constexpr uint32_t kLargestPrefixLength = 128;
constexpr uint8_t kOnLinkBit = 0x80;
constexpr uint8_t kAutonomousBit = 0x40;
// MLDv2 auxiliary data counts 32-bit words in one octet.
constexpr size_t kAuxWord = 4;
constexpr size_t kLargestAuxLength = 255 * kAuxWord;
constexpr size_t kMldRecordHeadLength = 4 + wire::kIpv6AddressLength;

const TextKey kTargetField = QV_TEXT("ICMP", "ターゲットアドレス");
const TextKey kDestinationField = QV_TEXT("ICMP", "リダイレクト先アドレス");
const TextKey kMulticastField = QV_TEXT("ICMP", "マルチキャストアドレス");
const TextKey kTooLong =
    QV_TEXT("ICMP", "メッセージが 65535 オクテットを超え、フレームに収まりません。");
const TextKey kBadHex = QV_TEXT("ICMP", "16 進数のデータを読めません。");

std::string AddressFault(const std::string& text) {
    return Wording(QV_TEXT("ICMP", "「%1」はアドレスとして読めません。"), {text});
}

int Bit(uint32_t value, int bit) {
    return static_cast<int>(value >> bit & 1);
}

void AddAddress(ByteArray& out, const Ipv6Address& address) {
    out.Append(address.data(), address.size());
}

void PadTo(ByteArray& out, size_t start, size_t multiple) {
    const size_t length = out.GetSize() - start;
    out.AppendZeros((multiple - length % multiple) % multiple);
}

std::string WriteOptionFields(const NdOption& row, ByteArray& out) {
    switch (ParseNumber(row.type, 0) & 0xff) {
        case kSourceLinkAddress:
        case kTargetLinkAddress:
            return AppendHardwareAddress(row.linkAddress, out) ? std::string()
                                                               : AddressFault(row.linkAddress);
        case kPrefixInformation: {
            std::string fault;
            const uint32_t prefixLength = ParseNumber(row.prefixLength, 0);
            if (prefixLength > kLargestPrefixLength)
                fault = Wording(QV_TEXT("ICMP", "プレフィックス長 %1 は 128 を超えています。"),
                                {row.prefixLength});
            out.Add(static_cast<uint8_t>(prefixLength));
            out.Add(static_cast<uint8_t>((row.onLink & 1 ? kOnLinkBit : 0) |
                                         (row.autonomous & 1 ? kAutonomousBit : 0)));
            out.AddBigEndian32(ParseNumber(row.validLifetime, 0));
            out.AddBigEndian32(ParseNumber(row.preferredLifetime, 0));
            out.AddBigEndian32(0);
            Ipv6Address prefix;
            if (!TryParseIpv6Address(row.prefix, prefix) && fault.empty())
                fault = AddressFault(row.prefix);
            AddAddress(out, prefix);
            return fault;
        }
        case kMtuOption:
            out.AddBigEndian16(0);
            out.AddBigEndian32(ParseNumber(row.mtu, 0));
            return {};
        default:
            return {};
    }
}

std::string WriteRecord(const MldRecord& row, ByteArray& out) {
    std::string fault;
    const size_t start = out.GetSize();
    out.Add(static_cast<uint8_t>(ParseNumber(row.type, 0)));
    out.Add(0);             // auxiliary data length
    out.AddBigEndian16(0);  // number of sources
    Ipv6Address address;
    if (!TryParseIpv6Address(row.multicastAddress, address))
        fault = AddressFault(row.multicastAddress);
    AddAddress(out, address);

    uint32_t sources = 0;
    const std::string& list = row.sources;
    for (size_t at = list.find_first_not_of(", \t"); at != std::string::npos;
         at = list.find_first_not_of(", \t", at)) {
        const size_t end = std::min(list.find_first_of(", \t", at), list.size());
        const std::string text = list.substr(at, end - at);
        if (!TryParseIpv6Address(text, address) && fault.empty())
            fault = AddressFault(text);
        AddAddress(out, address);
        ++sources;
        at = end;
    }
    out.SetBigEndian16At(start + 2, sources);

    const size_t auxStart = out.GetSize();
    if (!AppendHexBytes(row.auxData, out) && fault.empty())
        fault = Wording(kBadHex);
    PadTo(out, auxStart, kAuxWord);
    const size_t aux = out.GetSize() - auxStart;
    if (aux > kLargestAuxLength && fault.empty())
        fault =
            Wording(QV_TEXT("ICMP", "補助データ %1 オクテットは 1020 オクテットを超えています。"),
                    {std::to_string(aux)});
    out.SetAt(start + 1, static_cast<uint8_t>(aux / kAuxWord));
    return fault;
}

// One option, as the rows write it; the reason for the first fault, or
// an empty text.
std::string WriteOption(const NdOption& row, ByteArray& out) {
    std::string fault;
    const size_t start = out.GetSize();
    out.Add(static_cast<uint8_t>(ParseNumber(row.type, 0)));
    out.Add(0);  // the length, once the data is known
    if (!row.data.empty()) {
        if (!AppendHexBytes(row.data, out))
            fault = Wording(kBadHex);
    } else {
        fault = WriteOptionFields(row, out);
    }
    const size_t written = out.GetSize() - start;
    const size_t units = IsAutomaticCell(row.length) ? (written + kOptionUnit - 1) / kOptionUnit
                                                     : ParseNumber(row.length, 0);
    if (units > kLargestOptionUnits || units * kOptionUnit < written) {
        if (fault.empty())
            fault = Wording(QV_TEXT("ICMP", "長さ %1 にデータ %2 オクテットが収まりません。"),
                            {row.length, std::to_string(written - 2)});
    } else {
        out.AppendZeros(units * kOptionUnit - written);
    }
    out.SetAt(start + 1, static_cast<uint8_t>(units));
    PadTo(out, start, kOptionUnit);
    return fault;
}

// Writes the parts of a layout, telling the sink (when there is one) of each fault.
class BodyWriter {
public:
    BodyWriter(const CHeaderICMP& record, ByteArray& out, MessageSink* sink)
        : m_record(record), m_out(out), m_sink(sink), m_start(out.GetSize()) {}

    void Write(IcmpPart part) {
        const CHeaderICMP& r = m_record;
        switch (part) {
            case Unused:
            case Reserved:
                m_out.AddBigEndian32(0);
                break;
            case Mtu:
                m_out.AddBigEndian32(ParseNumber(r.m_mtu, 0));
                break;
            case Pointer:
                m_out.AddBigEndian32(ParseNumber(r.m_pointer, 0));
                break;
            case MldAddress:
                m_out.AddBigEndian16(ParseNumber(r.m_maxResponseDelay, 0));
                m_out.AddBigEndian16(0);
                Address(r.m_multicastAddress, kMulticastField);
                break;
            case RouterAdvertFields:
                m_out.Add(static_cast<uint8_t>(ParseNumber(r.m_curHopLimit, 0)));
                m_out.Add(static_cast<uint8_t>(static_cast<uint32_t>(r.m_flagManaged & 1) << 7 |
                                               static_cast<uint32_t>(r.m_flagOtherConfig & 1) << 6 |
                                               (ParseNumber(r.m_routerFlags, 0) & 0x3f)));
                m_out.AddBigEndian16(ParseNumber(r.m_routerLifetime, 0));
                m_out.AddBigEndian32(ParseNumber(r.m_reachableTime, 0));
                m_out.AddBigEndian32(ParseNumber(r.m_retransTimer, 0));
                break;
            case AdvertFlags:
                m_out.AddBigEndian32(static_cast<uint32_t>(r.m_flagRouter & 1) << 31 |
                                     static_cast<uint32_t>(r.m_flagSolicited & 1) << 30 |
                                     static_cast<uint32_t>(r.m_flagOverride & 1) << 29);
                break;
            case Target:
                Address(r.m_targetAddress, kTargetField);
                break;
            case Destination:
                Address(r.m_destinationAddress, kDestinationField);
                break;
            case Options:
                WriteRows(r.m_options, QV_TEXT("ICMP", "ICMP オプションの %1 行目: %2"),
                          WriteOption);
                break;
            case MldRecords:
                m_out.AddBigEndian16(0);
                m_out.AddBigEndian16(static_cast<uint32_t>(r.m_mldRecords.size()));
                WriteRows(r.m_mldRecords, QV_TEXT("ICMP", "MLD レコードの %1 行目: %2"),
                          WriteRecord);
                break;
        }
    }

private:
    // Each row, then its fault; a row past the message's largest length is
    // taken out again and ends the rows.
    template <class Row, class WriteRow>
    void WriteRows(const std::vector<Row>& rows, TextKey rowFault, WriteRow writeRow) {
        for (size_t index = 0; index < rows.size(); ++index) {
            const size_t before = m_out.GetSize();
            const std::string fault = writeRow(rows[index], m_out);
            if (CHeaderICMP::kLength + m_out.GetSize() - m_start > kLargestIcmpv6MessageLength) {
                m_out.Truncate(before);
                Report(Wording(rowFault, {std::to_string(index + 1), Wording(kTooLong)}));
                return;
            }
            if (!fault.empty())
                Report(Wording(rowFault, {std::to_string(index + 1), fault}));
        }
    }

    void Address(const std::string& text, TextKey field) {
        Ipv6Address address;
        if (!TryParseIpv6Address(text, address))
            Report(Wording(QV_TEXT("ICMP", "ICMP の%1: %2"), {Wording(field), AddressFault(text)}));
        AddAddress(m_out, address);
    }

    void Report(const std::string& message) const {
        if (m_sink != nullptr)
            m_sink->ShowMessage(message);
    }

    const CHeaderICMP& m_record;
    ByteArray& m_out;
    MessageSink* m_sink;
    size_t m_start;
};

// Reads captured octets in order; any read past the end fails the whole.
class BodyReader {
public:
    explicit BodyReader(std::span<const uint8_t> body) : m_body(body) {}

    bool Has(size_t count) const { return m_at + count <= m_body.size(); }
    size_t Remaining() const { return m_body.size() - m_at; }
    size_t GetOffset() const { return m_at; }
    const uint8_t* Peek() const { return m_body.data() + m_at; }
    const uint8_t* Take(size_t count) {
        const uint8_t* at = m_body.data() + m_at;
        m_at += count;
        return at;
    }
    uint32_t Take8() { return *Take(1); }
    uint32_t Take16() { return wire::LoadBigEndian16(Take(2)); }
    uint32_t Take32() { return wire::LoadBigEndian32(Take(4)); }
    std::string TakeAddress() { return Ipv6ToText(Take(wire::kIpv6AddressLength)); }

private:
    std::span<const uint8_t> m_body;
    size_t m_at = 0;
};

constexpr size_t PartLength(IcmpPart part) {
    switch (part) {
        case MldAddress:
            return 4 + wire::kIpv6AddressLength;
        case RouterAdvertFields:
            return 12;
        case Target:
        case Destination:
            return wire::kIpv6AddressLength;
        case Options:
            return 0;
        default:
            return 4;
    }
}

// An option's fields when the type has them and they write the captured
// octets back, its data otherwise.
NdOption ReadOption(std::span<const uint8_t> option) {
    NdOption row;
    row.type = DecimalText(option[0]);
    const std::span<const uint8_t> data = option.subspan(2);
    BodyReader fields(data);
    switch (option[0]) {
        case kSourceLinkAddress:
        case kTargetLinkAddress:
            row.linkAddress = ColonHexText(data.first(std::min<size_t>(data.size(), 6)));
            break;
        case kPrefixInformation:
            if (!fields.Has(30))
                break;
            row.prefixLength = DecimalText(fields.Take8());
            {
                const uint32_t flags = fields.Take8();
                row.onLink = flags & kOnLinkBit ? 1 : 0;
                row.autonomous = flags & kAutonomousBit ? 1 : 0;
            }
            row.validLifetime = DecimalText(fields.Take32());
            row.preferredLifetime = DecimalText(fields.Take32());
            fields.Take32();
            row.prefix = fields.TakeAddress();
            break;
        case kMtuOption:
            if (!fields.Has(6))
                break;
            fields.Take16();
            row.mtu = DecimalText(fields.Take32());
            break;
        default:
            break;
    }
    ByteArray written;
    if (!WriteOption(row, written).empty() ||
        !std::equal(option.begin(), option.end(), written.GetData(),
                    written.GetData() + written.GetSize())) {
        row = NdOption{};
        row.type = DecimalText(option[0]);
        row.data = HexCellText(data);
    }
    return row;
}

bool ReadOptions(BodyReader& in, std::vector<NdOption>& rows) {
    while (in.Remaining() >= 2) {
        const uint8_t* head = in.Peek();
        const size_t length = head[1] * kOptionUnit;
        if (length == 0 || !in.Has(length))
            return false;
        rows.push_back(ReadOption({in.Take(length), length}));
    }
    return true;
}

bool ReadRecords(BodyReader& in, std::vector<MldRecord>& rows) {
    if (!in.Has(4))
        return false;
    in.Take16();
    const uint32_t count = in.Take16();
    for (uint32_t index = 0; index < count; ++index) {
        if (!in.Has(kMldRecordHeadLength))
            return false;
        MldRecord row;
        row.type = DecimalText(in.Take8());
        const size_t aux = in.Take8() * kAuxWord;
        const uint32_t sources = in.Take16();
        row.multicastAddress = in.TakeAddress();
        if (!in.Has(sources * wire::kIpv6AddressLength + aux))
            return false;
        for (uint32_t source = 0; source < sources; ++source)
            row.sources += (source == 0 ? "" : ", ") + in.TakeAddress();
        row.auxData = HexCellText({in.Take(aux), aux});
        rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace

void WriteIcmpBody(const CHeaderICMP& record, const IcmpMessageLayout& layout, ByteArray& out,
                   MessageSink* sink) {
    BodyWriter writer(record, out, sink);
    for (IcmpPart part : layout.parts)
        writer.Write(part);
}

std::optional<size_t> ReadIcmpBody(CHeaderICMP& record, const IcmpMessageLayout& layout,
                                   std::span<const uint8_t> body) {
    BodyReader in(body);
    CHeaderICMP& r = record;
    for (IcmpPart part : layout.parts) {
        if (!in.Has(PartLength(part)))
            return std::nullopt;
        switch (part) {
            case Unused:
            case Reserved:
                in.Take32();
                break;
            case Mtu:
                r.m_mtu = DecimalText(in.Take32());
                break;
            case Pointer:
                r.m_pointer = DecimalText(in.Take32());
                break;
            case MldAddress:
                r.m_maxResponseDelay = DecimalText(in.Take16());
                in.Take16();
                r.m_multicastAddress = in.TakeAddress();
                break;
            case RouterAdvertFields: {
                r.m_curHopLimit = DecimalText(in.Take8());
                const uint32_t flags = in.Take8();
                r.m_flagManaged = Bit(flags, 7);
                r.m_flagOtherConfig = Bit(flags, 6);
                r.m_routerFlags = HexText(flags & 0x3f, 2);
                r.m_routerLifetime = DecimalText(in.Take16());
                r.m_reachableTime = DecimalText(in.Take32());
                r.m_retransTimer = DecimalText(in.Take32());
                break;
            }
            case AdvertFlags: {
                const uint32_t flags = in.Take32();
                r.m_flagRouter = Bit(flags, 31);
                r.m_flagSolicited = Bit(flags, 30);
                r.m_flagOverride = Bit(flags, 29);
                break;
            }
            case Target:
                r.m_targetAddress = in.TakeAddress();
                break;
            case Destination:
                r.m_destinationAddress = in.TakeAddress();
                break;
            case Options:
                if (!ReadOptions(in, r.m_options))
                    return std::nullopt;
                break;
            case MldRecords:
                if (!ReadRecords(in, r.m_mldRecords))
                    return std::nullopt;
                break;
        }
    }
    return in.GetOffset();
}
