#include "CHeaderIP.h"

#include <algorithm>

#include "Archive.h"
#include "CapturedText.h"
#include "Checksum.h"
#include "ChecksumCoverage.h"
#include "FieldVisitor.h"
#include "FrameContext.h"
#include "MessageSink.h"
#include "NumberText.h"
#include "RowList.h"
#include "StepPlan.h"
#include "SummaryText.h"
#include "VariableField.h"
#include "WireFormat.h"

namespace {

// Address arithmetic wraps modulo 2^32, the increment taken as signed.
uint32_t Stepped(uint32_t base, int increment, int frameIndex) {
    return base + static_cast<uint32_t>(frameIndex) * static_cast<uint32_t>(increment);
}

}  // namespace

int CHeaderIP::GetLength() const {
    if (m_options.empty())
        return kLength;
    return kLength + static_cast<int>(EncodeIpv4Options(m_options).bytes.size());
}

uint32_t CHeaderIP::GetSrcAddrAt(int frameIndex) const {
    return Stepped(m_srcAddr, m_srcIncrement, frameIndex);
}

uint32_t CHeaderIP::GetDstAddrAt(int frameIndex) const {
    return Stepped(m_dstAddr, m_dstIncrement, frameIndex);
}

void CHeaderIP::FillContext(FrameContext& frame) const {
    wire::StoreBigEndian32(frame.sourceAddress.data(), GetSrcAddrAt(frame.frameIndex));
    wire::StoreBigEndian32(frame.destinationAddress.data(), GetDstAddrAt(frame.frameIndex));
    frame.addressLength = 4;
    frame.protocol = frame.CarriedProtocol(m_autoProtocol, m_protocol);
}

const ByteArray& CHeaderIP::Build(const FrameContext& frame) {
    const uint32_t totalLength =
        m_autoLength == 1
            ? static_cast<uint32_t>(frame.ContentLength() - frame.ethernetHeaderLength)
            : ParseNumber(m_totalLength, 0);

    const EncodedIpv4Options options = EncodeIpv4Options(m_options);
    if (!options.fault.empty())
        frame.sink.ShowMessage(options.fault);
    // Counted in 32-bit words; a header without options keeps the typed value.
    const uint32_t headerLength = m_autoHeaderLength == 1 && !m_options.empty()
                                      ? static_cast<uint32_t>((kLength + options.bytes.size()) / 4)
                                      : m_headerLength;

    m_bytes.RemoveAll();
    m_bytes.Add(static_cast<uint8_t>((m_version << 4) | (headerLength & 0x0f)));
    m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_tos, 0)));
    m_bytes.AddBigEndian16(totalLength);
    m_bytes.AddBigEndian16(ParseNumber(m_identification, 0));
    m_bytes.AddBigEndian16(ParseNumber(m_fragment, 0));
    m_bytes.Add(static_cast<uint8_t>(ParseNumber(m_ttl, 0)));
    m_bytes.Add(frame.CarriedProtocol(m_autoProtocol, m_protocol));
    m_bytes.AddBigEndian16(0);
    m_bytes.AddBigEndian32(GetSrcAddrAt(frame.frameIndex));
    m_bytes.AddBigEndian32(GetDstAddrAt(frame.frameIndex));
    m_bytes.Append(options.bytes.data(), options.bytes.size());

    const uint32_t checksum =
        m_autoChecksum == 1 ? InternetChecksum(m_bytes) : ParseNumber(m_checksum, 0);
    m_bytes.SetBigEndian16At(wire::kIpv4ChecksumOffset, checksum);
    return m_bytes;
}

LayerRead CHeaderIP::Import(std::span<const uint8_t> frame, size_t at) {
    const uint8_t* header = frame.data() + at;
    m_version = static_cast<uint8_t>(header[0] >> 4);
    m_headerLength = static_cast<uint8_t>(header[0] & 0x0F);
    m_tos = HexText(header[1], 2);
    const uint32_t declared = wire::LoadBigEndian16(header + 2);
    m_totalLength = DecimalText(declared);
    m_autoLength = 0;
    m_identification = HexText(wire::LoadBigEndian16(header + 4), 4);
    const uint32_t fragment = wire::LoadBigEndian16(header + 6);
    m_fragment = HexText(fragment, 4);
    m_ttl = DecimalText(header[8]);
    m_protocol = DecimalText(header[9]);
    m_autoProtocol = 0;
    m_checksum = HexText(wire::LoadBigEndian16(header + wire::kIpv4ChecksumOffset), 4);
    m_autoChecksum = 0;
    m_srcAddr = wire::LoadBigEndian32(header + wire::kIpv4SourceOffset);
    m_dstAddr = wire::LoadBigEndian32(header + wire::kIpv4DestinationOffset);
    m_options.clear();
    m_autoHeaderLength = 0;

    // Options whose lengths do not fit stay in the payload, and a later
    // fragment carries no transport header.
    const size_t headerLength = m_headerLength * size_t{4};
    LayerRead read{.length = wire::kIpv4HeaderLength};
    if (headerLength > wire::kIpv4HeaderLength && headerLength <= frame.size() - at) {
        std::optional<std::vector<Ipv4Option>> options = ImportIpv4Options(
            frame.subspan(at + wire::kIpv4HeaderLength, headerLength - wire::kIpv4HeaderLength));
        if (options) {
            m_options = std::move(*options);
            read.length = headerLength;
        }
    }
    if (read.length != headerLength || (fragment & 0x1fff) != 0)
        return read;
    read.protocol = header[9];
    const size_t rest = frame.size() - at - headerLength;
    // A total length of 0 is what segmentation offload leaves in a capture:
    // the segment is the rest of the frame, and the 0 stays as captured.
    if (declared == 0)
        read.carried = rest;
    else
        read.carried =
            std::min<size_t>(rest, declared > headerLength ? declared - headerLength : 0);
    return read;
}

void CHeaderIP::CollectAutomaticFlags(std::vector<int*>& flags) {
    flags.insert(flags.end(),
                 {&m_autoLength, &m_autoProtocol, &m_autoHeaderLength, &m_autoChecksum});
}

SummaryEndpoints CHeaderIP::GetEndpoints() const {
    return {Ipv4Text(m_srcAddr), Ipv4Text(m_dstAddr), false, "protocol " + m_protocol};
}

// The addresses step, and with them this header's checksum and the
// pseudo-header of the transport checksum above.
void CHeaderIP::PlanSteps(size_t at, StepPlan& plan) const {
    const uint32_t addresses =
        plan.AddField(at + wire::kIpv4SourceOffset, true, m_srcIncrement) |
        plan.AddField(at + wire::kIpv4DestinationOffset, true, m_dstIncrement);
    plan.m_pseudoHeader = StepPlan::PseudoHeader{.constantSum = 0, .fieldMask = addresses};
    if (UsesFrameIndex() && m_autoChecksum == 1) {
        plan.AddChecksum({.offset = at + wire::kIpv4ChecksumOffset,
                          .constantSum = plan.SumWithHoles(
                              at, at + static_cast<size_t>(GetLength()),
                              {{wire::kIpv4ChecksumOffset, 2}, {wire::kIpv4SourceOffset, 8}}),
                          .fieldMask = addresses});
    }
}

void CHeaderIP::DescribeChecksums(size_t at, const FrameContext& /*frame*/,
                                  ChecksumCoverage& coverage) const {
    coverage.SetPseudoHeader({.ranges = {{at + wire::kIpv4SourceOffset, 8}}});
    if (m_autoChecksum == 1) {
        coverage.Add({.checksumOffset = at + wire::kIpv4ChecksumOffset,
                      .ranges = {{at, static_cast<size_t>(GetLength())}}});
    }
}

void CHeaderIP::Serialize(Archive& ar) {
    ar.Exchange(m_version);
    ar.Exchange(m_headerLength);
    ar.Exchange(m_tos);
    ar.Exchange(m_identification);
    ar.Exchange(m_fragment);
    ar.Exchange(m_ttl);
    ar.Exchange(m_checksum);
    ar.Exchange(m_autoChecksum);
    ar.Exchange(m_totalLength);
    ar.Exchange(m_autoLength);
    ar.Exchange(m_protocol);
    ar.Exchange(m_autoProtocol);
    ar.Exchange(m_srcAddr);
    ar.Exchange(m_srcIncrement);
    ar.Exchange(m_dstAddr);
    ar.Exchange(m_dstIncrement);
}

void CHeaderIP::DescribeFields(FieldVisitor& fields) {
    fields.Byte("version", m_version);
    fields.Byte("headerLength", m_headerLength);
    fields.Text("tos", m_tos);
    fields.Text("identification", m_identification);
    fields.Text("fragment", m_fragment);
    fields.Text("ttl", m_ttl);
    fields.Text("checksum", m_checksum);
    fields.Flag("autoChecksum", m_autoChecksum);
    fields.Text("totalLength", m_totalLength);
    fields.Flag("autoLength", m_autoLength);
    fields.Text("protocol", m_protocol);
    fields.Flag("autoProtocol", m_autoProtocol);
    fields.Ipv4Address("srcAddr", m_srcAddr);
    fields.Integer("srcIncrement", m_srcIncrement);
    fields.Ipv4Address("dstAddr", m_dstAddr);
    fields.Integer("dstIncrement", m_dstIncrement);
    DescribeExtensionFields(fields);
}

void CHeaderIP::DescribeExtensionFields(FieldVisitor& fields) {
    RowsOf<Ipv4Option> options(m_options);
    fields.Rows("options", options);
    fields.Flag("autoHeaderLength", m_autoHeaderLength);
}

LayerFields CHeaderIP::GetVariableFields() const {
    LayerFields layer("ip");
    layer.Add("tos", QV_TEXT("VariableFields", "TOS"), 8, 8);
    layer.Add("identification", QV_TEXT("VariableFields", "識別子"), 32, 16);
    layer.Add("ttl", QV_TEXT("VariableFields", "生存時間 (TTL)"), 64, 8);
    layer.Add("srcAddr", QV_TEXT("VariableFields", "送信元 IPv4 アドレス"),
              wire::kIpv4SourceOffset * 8, 32, FieldNotation::Ipv4);
    layer.Add("dstAddr", QV_TEXT("VariableFields", "宛先 IPv4 アドレス"),
              wire::kIpv4DestinationOffset * 8, 32, FieldNotation::Ipv4);
    return layer;
}
