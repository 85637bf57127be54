#include "CHeaderTCP.h"

#include "Archive.h"
#include "CapturedText.h"
#include "ChecksumCoverage.h"
#include "FieldVisitor.h"
#include "FrameContext.h"
#include "MessageSink.h"
#include "NumberText.h"
#include "RowList.h"
#include "TransportFields.h"
#include "VariableField.h"
#include "WireFormat.h"

namespace {

constexpr size_t kDataOffsetAt = 12;

}  // namespace

int CHeaderTCP::GetLength() const {
    const size_t options = TcpOptionsLength(m_options);
    return static_cast<int>(wire::kTcpHeaderLength + (options + 3) / 4 * 4);
}

std::string CHeaderTCP::CheckOptions() const {
    ByteArray bytes;
    return TcpOptionMessage(EncodeTcpOptions(m_options, bytes));
}

const ByteArray& CHeaderTCP::Build(const FrameContext& frame) {
    const auto flag = [](int value, int bit) { return static_cast<uint32_t>(value) << bit; };
    // The six older flags keep how a file's other values always built.
    const uint32_t classicFlags = flag(m_flagUrg, 5) | flag(m_flagAck, 4) | flag(m_flagPsh, 3) |
                                  flag(m_flagRst, 2) | flag(m_flagSyn, 1) | flag(m_flagFin, 0);
    const uint32_t flags = (classicFlags & 0x3F) | flag(m_flagCwr & 1, 7) | flag(m_flagEce & 1, 6);

    m_bytes.RemoveAll();
    m_bytes.AddBigEndian16(SteppedPort(m_srcPort, m_srcIncrement, frame.frameIndex));
    m_bytes.AddBigEndian16(SteppedPort(m_dstPort, m_dstIncrement, frame.frameIndex));
    m_bytes.AddBigEndian32(ParseNumber(m_seqNumber, 0));
    m_bytes.AddBigEndian32(ParseNumber(m_ackNumber, 0));
    m_bytes.Add(0);  // the data offset, once the options are counted
    m_bytes.Add(static_cast<uint8_t>(flags));
    m_bytes.AddBigEndian16(ParseNumber(m_window, 0));
    m_bytes.AddBigEndian16(0);
    m_bytes.AddBigEndian16(ParseNumber(m_urgentPointer, 0));
    if (const TcpOptionsEncoding options = EncodeTcpOptions(m_options, m_bytes);
        options.fault != TcpOptionFault::None)
        frame.sink.ShowMessage(TcpOptionMessage(options));
    m_bytes.AppendZeros(static_cast<size_t>(GetLength()) - m_bytes.GetSize());

    const uint32_t offset = m_autoHeaderLength == 1 && !m_options.empty()
                                ? static_cast<uint32_t>(m_bytes.GetSize() / 4)
                                : static_cast<uint32_t>(m_headerLength);
    m_bytes.SetAt(kDataOffsetAt, static_cast<uint8_t>((offset << 4 & 0xf0) | (m_flagAe & 1)));

    const uint32_t checksum = m_autoChecksum == 1
                                  ? PseudoHeaderChecksum(frame, wire::kProtocolTcp, m_bytes)
                                  : ParseNumber(m_checksum, 0);
    m_bytes.SetBigEndian16At(wire::kTcpChecksumOffset, checksum);
    return m_bytes;
}

LayerRead CHeaderTCP::Import(std::span<const uint8_t> frame, size_t at) {
    const uint8_t* header = frame.data() + at;
    ImportPorts(header, m_srcPort, m_dstPort);
    m_seqNumber = DecimalText(wire::LoadBigEndian32(header + 4));
    m_ackNumber = DecimalText(wire::LoadBigEndian32(header + 8));
    m_headerLength = header[kDataOffsetAt] >> 4;
    m_autoHeaderLength = 0;
    m_flagAe = header[12] & 1;
    const uint8_t flags = header[13];
    m_flagCwr = flags >> 7 & 1;
    m_flagEce = flags >> 6 & 1;
    m_flagUrg = flags >> 5 & 1;
    m_flagAck = flags >> 4 & 1;
    m_flagPsh = flags >> 3 & 1;
    m_flagRst = flags >> 2 & 1;
    m_flagSyn = flags >> 1 & 1;
    m_flagFin = flags & 1;
    m_window = DecimalText(wire::LoadBigEndian16(header + 14));
    m_checksum = HexText(wire::LoadBigEndian16(header + wire::kTcpChecksumOffset), 4);
    m_autoChecksum = 0;
    m_urgentPointer = DecimalText(wire::LoadBigEndian16(header + 18));
    // Options that do not read as rows stay at the head of the payload,
    // which the checksum covers alike.
    m_options.clear();
    const size_t length = static_cast<size_t>(m_headerLength) * 4;
    if (length <= wire::kTcpHeaderLength || frame.size() - at < length)
        return {.length = wire::kTcpHeaderLength};
    std::optional<std::vector<TcpOption>> options = DecodeTcpOptions(
        frame.subspan(at + wire::kTcpHeaderLength, length - wire::kTcpHeaderLength));
    if (!options)
        return {.length = wire::kTcpHeaderLength};
    m_options = std::move(*options);
    return {.length = length};
}

void CHeaderTCP::CollectAutomaticFlags(std::vector<int*>& flags) {
    flags.push_back(&m_autoHeaderLength);
    flags.push_back(&m_autoChecksum);
}

std::string CHeaderTCP::Summarize(const SummaryEndpoints& endpoints) const {
    return "TCP " + PortFlow(endpoints, m_srcPort, m_dstPort);
}

void CHeaderTCP::PlanSteps(size_t at, StepPlan& plan) const {
    PlanPortSteps({.at = at,
                   .srcIncrement = m_srcIncrement,
                   .dstIncrement = m_dstIncrement,
                   .autoChecksum = m_autoChecksum == 1,
                   .checksumOffset = wire::kTcpChecksumOffset,
                   .protocol = wire::kProtocolTcp,
                   .zeroAsOnes = false},
                  plan);
}

void CHeaderTCP::DescribeChecksums(size_t at, const FrameContext& frame,
                                   ChecksumCoverage& coverage) const {
    if (m_autoChecksum == 1) {
        coverage.Add(coverage.TransportSum(at, static_cast<size_t>(frame.ContentLength()),
                                           at + wire::kTcpChecksumOffset, wire::kProtocolTcp,
                                           false));
    }
}

void CHeaderTCP::Serialize(Archive& ar) {
    ar.Exchange(m_srcPort);
    ar.Exchange(m_srcIncrement);
    ar.Exchange(m_dstPort);
    ar.Exchange(m_dstIncrement);
    ar.Exchange(m_seqNumber);
    ar.Exchange(m_ackNumber);
    ar.Exchange(m_headerLength);
    ar.Exchange(m_flagUrg);
    ar.Exchange(m_flagAck);
    ar.Exchange(m_flagPsh);
    ar.Exchange(m_flagRst);
    ar.Exchange(m_flagSyn);
    ar.Exchange(m_flagFin);
    ar.Exchange(m_window);
    ar.Exchange(m_urgentPointer);
    ar.Exchange(m_checksum);
    ar.Exchange(m_autoChecksum);
}

void CHeaderTCP::DescribeFields(FieldVisitor& fields) {
    fields.Text("srcPort", m_srcPort);
    fields.Integer("srcIncrement", m_srcIncrement);
    fields.Text("dstPort", m_dstPort);
    fields.Integer("dstIncrement", m_dstIncrement);
    fields.Text("seqNumber", m_seqNumber);
    fields.Text("ackNumber", m_ackNumber);
    fields.Integer("headerLength", m_headerLength);
    fields.Flag("flagUrg", m_flagUrg);
    fields.Flag("flagAck", m_flagAck);
    fields.Flag("flagPsh", m_flagPsh);
    fields.Flag("flagRst", m_flagRst);
    fields.Flag("flagSyn", m_flagSyn);
    fields.Flag("flagFin", m_flagFin);
    fields.Text("window", m_window);
    fields.Text("urgentPointer", m_urgentPointer);
    fields.Text("checksum", m_checksum);
    fields.Flag("autoChecksum", m_autoChecksum);
    DescribeExtensionFields(fields);
}

void CHeaderTCP::DescribeExtensionFields(FieldVisitor& fields) {
    fields.Flag("flagCwr", m_flagCwr);
    fields.Flag("flagEce", m_flagEce);
    fields.Flag("flagAe", m_flagAe);
    RowsOf<TcpOption> options(m_options);
    fields.Rows("options", options);
    fields.Flag("autoHeaderLength", m_autoHeaderLength);
}

LayerFields CHeaderTCP::GetVariableFields() const {
    LayerFields layer("tcp");
    AddPortFields(layer);
    layer.Add("seqNumber", QV_TEXT("VariableFields", "シーケンス番号"), 32, 32);
    layer.Add("ackNumber", QV_TEXT("VariableFields", "確認応答番号"), 64, 32);
    layer.Add("window", QV_TEXT("VariableFields", "ウィンドウサイズ"), 112, 16);
    return layer;
}
