#include "CHeaderMac.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Archive.h"
#include "CapturedText.h"
#include "FieldVisitor.h"
#include "FrameContext.h"
#include "HexBytes.h"
#include "Layers.h"
#include "MessageSink.h"
#include "NumberText.h"
#include "RowList.h"
#include "VariableField.h"
#include "WireFormat.h"
#include "Wording.h"

namespace {

// The trailer choices in the text form, in the order of their values.
constexpr const char* kTrailerWords[] = {"none", "padding", "hex"};
static_assert(std::size(kTrailerWords) == HexTrailer + 1);

constexpr uint32_t kLargestVlanId = 0x0fff;
constexpr uint32_t kLargestLabel = 0xfffff;

uint32_t TagControl(uint32_t priority, uint32_t dei, uint32_t vlanId) {
    return priority << 13 | dei << 12 | (vlanId & kLargestVlanId);
}

// How the summary names a tag: by its standard, or by its TPID.
std::string TagKind(uint32_t tpid) {
    if (tpid == wire::kTagProtocol)
        return "802.1Q";
    if (tpid == wire::kServiceTagProtocol)
        return "802.1ad";
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", tpid);
    return text;
}

bool IsStackedTagProtocol(uint32_t tpid) {
    return std::find(std::begin(wire::kStackedTagProtocols), std::end(wire::kStackedTagProtocols),
                     tpid) != std::end(wire::kStackedTagProtocols);
}

std::string RowNumber(size_t index) {
    return std::to_string(index + 1);
}

}  // namespace

void VlanTagRow::DescribeFields(FieldVisitor& fields) {
    fields.Text("tpid", tpid);
    fields.Integer("priority", priority);
    fields.Integer("dei", dei);
    fields.Text("vlanId", vlanId);
}

void MplsLabelRow::DescribeFields(FieldVisitor& fields) {
    fields.Text("label", label);
    fields.Integer("trafficClass", trafficClass);
    fields.Flag("bottom", bottom);
    fields.Text("ttl", ttl);
}

int CHeaderMac::GetHeaderLength() const {
    const size_t tags = m_outerTags.size() + (m_tagged == 1 ? 1 : 0);
    return static_cast<int>(
        wire::kEthernetHeaderLength + (m_format == Dix ? 0 : wire::kLlcSnapLength) +
        tags * wire::kVlanTagLength + m_mplsLabels.size() * wire::kMplsLabelLength);
}

LayerFields CHeaderMac::GetVariableFields() const {
    LayerFields layer("mac");
    layer.Add("dstAddr", QV_TEXT("VariableFields", "宛先 MAC アドレス"), 0, 48, FieldNotation::Mac);
    layer.Add("srcAddr", QV_TEXT("VariableFields", "送信元 MAC アドレス"), 48, 48,
              FieldNotation::Mac);
    // Each tag's control word follows its TPID: priority, DEI, VLAN ID.
    size_t tagAt = 8 * 12;  // after the two addresses
    for (size_t i = 0; i < m_outerTags.size(); ++i, tagAt += 8 * wire::kVlanTagLength) {
        const std::string row = "outerTags[" + std::to_string(i) + "].";
        layer.Add(row + "priority", QV_TEXT("VariableFields", "外側タグ %1 の優先度"), tagAt + 16,
                  3, FieldNotation::Number, RowNumber(i));
        layer.Add(row + "vlanId", QV_TEXT("VariableFields", "外側タグ %1 の VLAN ID"), tagAt + 20,
                  12, FieldNotation::Number, RowNumber(i));
    }
    if (m_tagged == 1) {
        layer.Add("priority", QV_TEXT("VariableFields", "802.1Q タグの優先度"), tagAt + 16, 3);
        layer.Add("vlanId", QV_TEXT("VariableFields", "802.1Q タグの VLAN ID"), tagAt + 20, 12);
    }
    // The labels end the header.
    size_t labelAt =
        8 * (static_cast<size_t>(GetHeaderLength()) - m_mplsLabels.size() * wire::kMplsLabelLength);
    for (size_t i = 0; i < m_mplsLabels.size(); ++i, labelAt += 8 * wire::kMplsLabelLength) {
        const std::string row = "mplsLabels[" + std::to_string(i) + "].";
        layer.Add(row + "label", QV_TEXT("VariableFields", "MPLS ラベル %1 のラベル"), labelAt, 20,
                  FieldNotation::Number, RowNumber(i));
        layer.Add(row + "trafficClass",
                  QV_TEXT("VariableFields", "MPLS ラベル %1 のトラフィッククラス"), labelAt + 20, 3,
                  FieldNotation::Number, RowNumber(i));
        layer.Add(row + "ttl", QV_TEXT("VariableFields", "MPLS ラベル %1 の TTL"), labelAt + 24, 8,
                  FieldNotation::Number, RowNumber(i));
    }
    return layer;
}

int CHeaderMac::GetTrailerLength(int contentLength) const {
    switch (m_trailer) {
        case PaddingTrailer:
            return std::max(0, static_cast<int>(wire::kShortestFrameLength) - contentLength);
        case HexTrailer:
            return static_cast<int>(std::min<size_t>(HexByteCount(m_trailerData),
                                                     static_cast<size_t>(kLargestFrameLength)));
        default:
            return 0;
    }
}

const ByteArray& CHeaderMac::BuildTrailer(const FrameContext& frame) {
    m_trailerBytes.RemoveAll();
    if (m_trailer == HexTrailer) {
        const HexBytesResult result =
            ParseHexBytes(m_trailerData, kLargestFrameLength, m_trailerBytes);
        if (result != HexBytesResult::Converted)
            frame.sink.ShowMessage(TrailerMessage(result));
    } else {
        m_trailerBytes.AppendZeros(static_cast<size_t>(frame.trailerLength));
    }
    return m_trailerBytes;
}

std::string CHeaderMac::TrailerMessage(HexBytesResult result) {
    if (result == HexBytesResult::TooLong)
        return TooLargeMessage();
    return Wording(
        QV_TEXT("Mac", "トレーラには16進数文字(0-9,a-f)を1バイト2文字で指定してください。"));
}

std::string CHeaderMac::TooLargeMessage() {
    static_assert(kLargestFrameLength == 262144);
    return Wording(
        QV_TEXT("Mac", "タグ、ラベルとトレーラがフレームの上限(262144オクテット)を超えています。"));
}

std::string CHeaderMac::CheckTags() const {
    for (size_t i = 0; i < m_outerTags.size(); ++i) {
        const VlanTagRow& tag = m_outerTags[i];
        if (!ParseWholeNumber(tag.tpid, 0xffff))
            return Wording(
                QV_TEXT("Mac", "外側タグ %1 の TPID には0から0xffffの数値を指定してください。"),
                {RowNumber(i)});
        if (tag.priority < 0 || tag.priority > 7)
            return Wording(QV_TEXT("Mac", "外側タグ %1 の優先度には0から7の値を指定してください。"),
                           {RowNumber(i)});
        if (tag.dei < 0 || tag.dei > 1)
            return Wording(QV_TEXT("Mac", "外側タグ %1 の DEI には0か1を指定してください。"),
                           {RowNumber(i)});
        if (!ParseWholeNumber(tag.vlanId, kLargestVlanId))
            return Wording(
                QV_TEXT("Mac", "外側タグ %1 の VLAN ID には0から4095の値を指定してください。"),
                {RowNumber(i)});
    }
    return {};
}

std::string CHeaderMac::CheckLabels() const {
    for (size_t i = 0; i < m_mplsLabels.size(); ++i) {
        const MplsLabelRow& label = m_mplsLabels[i];
        if (!ParseWholeNumber(label.label, kLargestLabel))
            return Wording(
                QV_TEXT("Mac", "MPLS ラベル %1 のラベルには0から1048575の値を指定してください。"),
                {RowNumber(i)});
        if (label.trafficClass < 0 || label.trafficClass > 7)
            return Wording(
                QV_TEXT("Mac",
                        "MPLS ラベル %1 のトラフィッククラスには0から7の値を指定してください。"),
                {RowNumber(i)});
        if (!ParseWholeNumber(label.ttl, 0xff))
            return Wording(
                QV_TEXT("Mac", "MPLS ラベル %1 の TTL には0から255の値を指定してください。"),
                {RowNumber(i)});
    }
    return {};
}

std::string CHeaderMac::CheckTrailer() const {
    if (m_trailer == HexTrailer) {
        ByteArray bytes;
        const HexBytesResult result = ParseHexBytes(m_trailerData, kLargestFrameLength, bytes);
        if (result != HexBytesResult::Converted)
            return TrailerMessage(result);
    }
    // The rest of the frame is checked by its own records.
    if (GetHeaderLength() + GetTrailerLength(0) > kLargestFrameLength)
        return TooLargeMessage();
    return {};
}

std::string CHeaderMac::CheckValues() const {
    for (const std::string& fault : {CheckTags(), CheckLabels(), CheckTrailer()})
        if (!fault.empty())
            return fault;
    return {};
}

const uint8_t* CHeaderMac::GetSrcAddr() {
    ParseOctets(m_srcAddr, m_addrBytes.data());
    return m_addrBytes.data();
}

const uint8_t* CHeaderMac::GetDstAddr() {
    ParseOctets(m_dstAddr, m_addrBytes.data());
    return m_addrBytes.data();
}

const ByteArray& CHeaderMac::Build(const FrameContext& frame) {
    m_bytes.RemoveAll();
    m_bytes.Append(GetDstAddr(), m_addrBytes.size());
    m_bytes.Append(GetSrcAddr(), m_addrBytes.size());

    if (!m_outerTags.empty() || !m_mplsLabels.empty()) {
        for (const std::string& fault : {CheckTags(), CheckLabels()})
            if (!fault.empty())
                frame.sink.ShowMessage(fault);
    }
    for (const VlanTagRow& tag : m_outerTags) {
        m_bytes.AddBigEndian16(ParseNumber(tag.tpid, 0));
        m_bytes.AddBigEndian16(TagControl(static_cast<uint32_t>(tag.priority) & 7,
                                          static_cast<uint32_t>(tag.dei) & 1,
                                          ParseNumber(tag.vlanId, 0)));
    }
    if (m_tagged == 1) {
        // Priority and CFI are shifted unmasked: oversized values spill as the field allows.
        m_bytes.AddBigEndian16(wire::kTagProtocol);
        m_bytes.AddBigEndian16(TagControl(static_cast<uint32_t>(m_priority),
                                          static_cast<uint32_t>(m_cfi), ParseNumber(m_vlanId, 0)));
    }

    if (m_format == Dix) {
        const uint32_t automatic = m_mplsLabels.empty()
                                       ? FrameContext::AutomaticNumber(frame.network, m_type)
                                       : wire::kEtherTypeMpls;
        m_bytes.AddBigEndian16(m_autoType == 1 ? automatic : ParseNumber(m_type, 0));
    } else {
        // The 802.3 length counts every byte after the length field up to the
        // trailer, LLC/SNAP and labels included.
        const int lengthFieldEnd = static_cast<int>(m_bytes.GetSize() + 2);
        const auto automatic = static_cast<uint32_t>(frame.ContentLength() - lengthFieldEnd);
        m_bytes.AddBigEndian16(m_autoLength == 1 ? automatic : ParseNumber(m_length, 0));
        AddOctets(m_bytes, m_llcSnap);
    }

    for (size_t i = 0; i < m_mplsLabels.size(); ++i) {
        const MplsLabelRow& entry = m_mplsLabels[i];
        const uint32_t bottom =
            m_autoBottomOfStack == 1 ? (i + 1 == m_mplsLabels.size() ? 1 : 0) : entry.bottom & 1;
        m_bytes.AddBigEndian32((ParseNumber(entry.label, 0) & kLargestLabel) << 12 |
                               (static_cast<uint32_t>(entry.trafficClass) & 7) << 9 | bottom << 8 |
                               (ParseNumber(entry.ttl, 0) & 0xff));
    }
    return m_bytes;
}

size_t CHeaderMac::Import(std::span<const uint8_t> frame, bool bare, uint32_t& etherType) {
    SetOctetTexts(m_dstAddr, frame.data());
    SetOctetTexts(m_srcAddr, frame.data() + 6);
    m_tagged = 0;
    m_outerTags.clear();
    m_mplsLabels.clear();
    m_trailer = NoTrailer;
    m_trailerData.clear();
    size_t at = bare ? 12 : ImportTags(frame, 12);
    const uint32_t typeOrLength = wire::LoadBigEndian16(frame.data() + at);
    at += 2;
    if (!bare && typeOrLength <= wire::kLargest8023Length &&
        frame.size() >= at + wire::kLlcSnapLength) {
        const uint8_t* llcSnap = frame.data() + at;
        m_format = Ieee8023;
        m_length = HexText(typeOrLength, 4);
        m_autoLength = 0;
        SetOctetTexts(m_llcSnap, llcSnap);
        // RFC 1042: AA AA 03, OUI 0, then an EtherType.
        const bool snap = wire::LoadBigEndian16(llcSnap) == 0xAAAA &&
                          wire::LoadBigEndian32(llcSnap + 2) == 0x03000000;
        etherType = snap ? wire::LoadBigEndian16(llcSnap + 6) : kNoEtherType;
        return ImportLabels(frame, at + wire::kLlcSnapLength, etherType);
    }
    m_format = Dix;
    m_type = HexText(typeOrLength, 4);
    m_autoType = 0;
    etherType = typeOrLength;
    return bare ? at : ImportLabels(frame, at, etherType);
}

size_t CHeaderMac::ImportTags(std::span<const uint8_t> frame, size_t at) {
    // Each tag leaves the type or length after it.
    while (frame.size() >= at + wire::kVlanTagLength + 2) {
        const uint32_t tpid = wire::LoadBigEndian16(frame.data() + at);
        if (!IsStackedTagProtocol(tpid))
            break;
        const uint32_t control = wire::LoadBigEndian16(frame.data() + at + 2);
        m_outerTags.push_back({.tpid = HexText(tpid, 4),
                               .priority = static_cast<int>(control >> 13),
                               .dei = static_cast<int>(control >> 12 & 1),
                               .vlanId = DecimalText(control & kLargestVlanId)});
        at += wire::kVlanTagLength;
    }
    // The innermost 802.1Q tag is the record's own.
    if (!m_outerTags.empty() && ParseNumber(m_outerTags.back().tpid, 0) == wire::kTagProtocol) {
        const VlanTagRow& inner = m_outerTags.back();
        m_tagged = 1;
        m_priority = inner.priority;
        m_cfi = inner.dei;
        m_vlanId = inner.vlanId;
        m_outerTags.pop_back();
    }
    return at;
}

size_t CHeaderMac::ImportLabels(std::span<const uint8_t> frame, size_t at, uint32_t& etherType) {
    if (etherType != wire::kEtherTypeMpls && etherType != wire::kEtherTypeMplsMulticast)
        return at;
    size_t end = at;
    std::vector<MplsLabelRow> labels;
    bool bottom = false;
    while (!bottom && frame.size() >= end + wire::kMplsLabelLength) {
        const uint32_t entry = wire::LoadBigEndian32(frame.data() + end);
        bottom = (entry >> 8 & 1) != 0;
        labels.push_back({.label = DecimalText(entry >> 12),
                          .trafficClass = static_cast<int>(entry >> 9 & 7),
                          .bottom = bottom ? 1 : 0,
                          .ttl = DecimalText(entry & 0xff)});
        end += wire::kMplsLabelLength;
    }
    // A stack the frame cuts off stays in the payload.
    if (!bottom)
        return at;
    m_mplsLabels = std::move(labels);
    m_autoBottomOfStack = 0;
    // Nothing names what follows the stack: the version of an IP header does.
    const uint32_t version = frame.size() > end ? frame[end] >> 4 : 0;
    etherType = version == 4   ? wire::kEtherTypeIpv4
                : version == 6 ? wire::kEtherTypeIpv6
                               : kNoEtherType;
    return end;
}

void CHeaderMac::ImportTrailer(std::span<const uint8_t> trailer, size_t contentLength) {
    const bool padding =
        contentLength + trailer.size() == wire::kShortestFrameLength &&
        std::all_of(trailer.begin(), trailer.end(), [](uint8_t b) { return b == 0; });
    m_trailer = trailer.empty() ? NoTrailer : padding ? PaddingTrailer : HexTrailer;
    m_trailerData = padding ? std::string() : HexBytesText(trailer);
}

void CHeaderMac::CollectAutomaticFlags(std::vector<int*>& flags) {
    flags.push_back(m_format == Dix ? &m_autoType : &m_autoLength);
    if (!m_mplsLabels.empty())
        flags.push_back(&m_autoBottomOfStack);
}

std::string CHeaderMac::Summarize() const {
    std::string text = m_format == Dix ? "Ethernet" : "802.3";
    std::string kinds;
    std::string vlans;
    const auto addTag = [&](uint32_t tpid, const std::string& vlanId) {
        kinds += (kinds.empty() ? "" : "/") + TagKind(tpid);
        vlans += (vlans.empty() ? "" : "/") + vlanId;
    };
    for (const VlanTagRow& tag : m_outerTags)
        addTag(ParseNumber(tag.tpid, 0), tag.vlanId);
    if (m_tagged == 1)
        addTag(wire::kTagProtocol, m_vlanId);
    // A lone 802.1Q tag keeps the words it always had.
    if (m_outerTags.empty() && m_tagged == 1)
        text += " VLAN " + vlans;
    else if (!kinds.empty())
        text += ' ' + kinds + " VLAN " + vlans;
    if (!m_mplsLabels.empty())
        text += " MPLS " + std::to_string(m_mplsLabels.size()) +
                (m_mplsLabels.size() == 1 ? " label" : " labels");
    return text;
}

void CHeaderMac::FillFromAdapter(const uint8_t* hardwareAddress) {
    FillOctetTexts(m_srcAddr, hardwareAddress);
}

void CHeaderMac::Serialize(Archive& ar) {
    ar.Exchange(m_srcAddr);
    ar.Exchange(m_dstAddr);
    ar.Exchange(m_autoType);
    ar.Exchange(m_autoLength);
    ar.Exchange(m_type);
    ar.Exchange(m_length);
    ar.Exchange(m_llcSnap);
    ar.Exchange(m_priority);
    ar.Exchange(m_cfi);
    ar.Exchange(m_tagged);
    ar.Exchange(m_vlanId);
    ar.Exchange(m_format);
}

void CHeaderMac::DescribeFields(FieldVisitor& fields) {
    fields.Octets("srcAddr", m_srcAddr);
    fields.Octets("dstAddr", m_dstAddr);
    fields.Flag("autoType", m_autoType);
    fields.Flag("autoLength", m_autoLength);
    fields.Text("type", m_type);
    fields.Text("length", m_length);
    fields.Octets("llcSnap", m_llcSnap);
    fields.Integer("priority", m_priority);
    fields.Integer("cfi", m_cfi);
    fields.Flag("tagged", m_tagged);
    fields.Text("vlanId", m_vlanId);
    fields.Integer("format", m_format);
    DescribeExtensionFields(fields);
}

void CHeaderMac::DescribeExtensionFields(FieldVisitor& fields) {
    RowsOf<VlanTagRow> tags(m_outerTags);
    fields.Rows("outerTags", tags);
    RowsOf<MplsLabelRow> labels(m_mplsLabels);
    fields.Rows("mplsLabels", labels);
    fields.Flag("autoBottomOfStack", m_autoBottomOfStack);
    fields.Choice("trailer", m_trailer, kTrailerWords);
    fields.Text("trailerData", m_trailerData);
}
