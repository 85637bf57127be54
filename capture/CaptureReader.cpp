#include "CaptureReader.h"

#include <algorithm>
#include <utility>

#include "FileMessages.h"
#include "Wording.h"

namespace {

constexpr uint32_t kPcapMicroseconds = 0xA1B2C3D4;
constexpr uint32_t kPcapNanoseconds = 0xA1B23C4D;
constexpr size_t kPcapFileHeaderLength = 24;
constexpr size_t kPcapRecordHeaderLength = 16;
// The upper bits of a classic header's link type tell of frame check sequences.
constexpr uint32_t kPcapLinkTypeMask = 0x03FFFFFF;

constexpr uint32_t kSectionHeaderBlock = 0x0A0D0D0A;
constexpr uint32_t kInterfaceDescriptionBlock = 1;
constexpr uint32_t kObsoletePacketBlock = 2;
constexpr uint32_t kSimplePacketBlock = 3;
constexpr uint32_t kEnhancedPacketBlock = 6;
constexpr uint32_t kByteOrderMagic = 0x1A2B3C4D;
constexpr uint16_t kOptionEnd = 0;
constexpr uint16_t kOptionTimestampResolution = 9;
constexpr uint16_t kOptionTimestampOffset = 14;
constexpr int64_t kNanosecondsPerSecond = 1000000000;
constexpr uint32_t kBlockFrameLength = 12;  // type, length before the body, length after it
// No capture tool writes a longer record or block; a longer one is damage
// and is refused before anything is allocated for it.
constexpr uint32_t kLongestBlock = 16 * 1024 * 1024;

uint32_t LittleEndian32(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

uint32_t BigEndian32(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | static_cast<uint32_t>(bytes[3]);
}

bool IsPcapMagic(uint32_t magic) {
    return magic == kPcapMicroseconds || magic == kPcapNanoseconds;
}

// The shortest whole block of each type: its fixed fields and the framing.
uint32_t ShortestBlock(uint32_t type) {
    switch (type) {
        case kSectionHeaderBlock:
            return kBlockFrameLength + 16;
        case kInterfaceDescriptionBlock:
            return kBlockFrameLength + 8;
        case kEnhancedPacketBlock:
        case kObsoletePacketBlock:
            return kBlockFrameLength + 20;
        case kSimplePacketBlock:
            return kBlockFrameLength + 4;
        default:
            return kBlockFrameLength;
    }
}

// A pcapng time stamp of ticks at resolution (if_tsresol) in nanoseconds.
int64_t TicksToNanoseconds(uint64_t ticks, uint8_t resolution) {
    const bool binary = (resolution & 0x80) != 0;
    const unsigned exponent = resolution & 0x7f;
    uint64_t perSecond = 1;
    for (unsigned i = 0; i < exponent && perSecond <= UINT64_MAX / 10; ++i)
        perSecond *= binary ? 2 : 10;
    const uint64_t seconds = ticks / perSecond;
    const uint64_t fraction = ticks % perSecond;
    // Long double keeps 64 bits of mantissa: the fraction of any resolution.
    const auto nanoseconds = static_cast<uint64_t>(static_cast<long double>(fraction) *
                                                   static_cast<long double>(kNanosecondsPerSecond) /
                                                   static_cast<long double>(perSecond));
    return static_cast<int64_t>(seconds * static_cast<uint64_t>(kNanosecondsPerSecond) +
                                nanoseconds);
}

bool IsPacketBlock(uint32_t type) {
    return type == kEnhancedPacketBlock || type == kSimplePacketBlock ||
           type == kObsoletePacketBlock;
}

const TextKey kRecordBreaksOff =
    QV_TEXT("Capture", "%1 バイト目からのレコードが途中で切れています。");
const TextKey kBlockBreaksOff =
    QV_TEXT("Capture", "%1 バイト目からのブロックが途中で切れています。");

}  // namespace

CaptureReader::CaptureReader(int fd, std::string path) : m_input(fd), m_path(std::move(path)) {}

CaptureReadResult CaptureReader::Start() {
    uint8_t header[kPcapFileHeaderLength];
    const size_t got = m_input.Read(header, 4);
    if (got == 4 && LittleEndian32(header) == kSectionHeaderBlock) {
        m_pcapng = true;
        ReadSectionHeader(0);
    } else if (got == 4 &&
               (IsPcapMagic(LittleEndian32(header)) || IsPcapMagic(BigEndian32(header)))) {
        m_section.bigEndian = IsPcapMagic(BigEndian32(header));
        m_nanoseconds = (m_section.bigEndian ? BigEndian32(header) : LittleEndian32(header)) ==
                        kPcapNanoseconds;
        if (ReadExactly(header + 4, sizeof header - 4, 0, kRecordBreaksOff))
            m_linkType = Load32(header + 20) & kPcapLinkTypeMask;
    } else if (m_input.Error() != 0) {
        Fail(FileWording::Plain()(m_input.Error(), m_path));
    } else {
        Fail(Wording(QV_TEXT("Capture", "pcap でも pcapng でもありません。")));
    }
    m_started = m_result.ok;
    return m_result;
}

bool CaptureReader::Next(CapturedFrame& frame) {
    if (!m_result.ok)
        return false;
    return m_pcapng ? NextPacketBlock(frame) : NextRecord(frame);
}

bool CaptureReader::Seek(uint64_t offset, int64_t framesBefore, const Section& section) {
    m_result = {};
    m_frames = framesBefore;
    if (m_pcapng)
        m_section = section;
    if (!m_input.Seek(offset))
        return Fail(FileWording::Plain()(m_input.Error(), m_path));
    return true;
}

bool CaptureReader::NextRecord(CapturedFrame& frame) {
    const uint64_t start = m_input.Offset();
    uint8_t header[kPcapRecordHeaderLength];
    if (!ReadExactly(header, sizeof header, start, kRecordBreaksOff, true))
        return false;
    const uint32_t captured = Load32(header + 8);
    if (captured > kLongestBlock)
        return Fail(LongerThanAnyText(start, captured));
    if (captured > m_input.Remaining())
        return Fail(Wording(kRecordBreaksOff, {std::to_string(start)}));
    const uint8_t* bytes = ReadBytes(captured, start, kRecordBreaksOff);
    if (bytes == nullptr)
        return false;
    const int64_t fraction = Load32(header + 4);
    const int64_t timestamp =
        Load32(header) * kNanosecondsPerSecond + (m_nanoseconds ? fraction : fraction * 1000);
    frame = {++m_frames, m_linkType, bytes, captured, Load32(header + 12), start, timestamp};
    return true;
}

bool CaptureReader::NextPacketBlock(CapturedFrame& frame) {
    for (;;) {
        const uint64_t start = m_input.Offset();
        uint8_t header[8];
        if (!ReadExactly(header, 4, start, kBlockBreaksOff, true))
            return false;
        const uint32_t type = Load32(header);
        if (type == kSectionHeaderBlock) {
            if (!ReadSectionHeader(start))
                return false;
            continue;
        }
        if (!ReadExactly(header + 4, 4, start, kBlockBreaksOff))
            return false;
        const uint32_t length = Load32(header + 4);
        if (!CheckBlockLength(start, type, length))
            return false;
        if (IsPacketBlock(type))
            return ReadBlockBody(start, length) && TakePacket(frame, start, type, length);
        if (type != kInterfaceDescriptionBlock) {
            if (!SkipBlockBody(start, length))
                return false;
            continue;
        }
        if (!ReadBlockBody(start, length))
            return false;
        m_section.interfaces.push_back(ReadInterface(length));
        ++m_sectionChanges;
    }
}

// The block type is read; the byte-order magic after the length tells how
// to read the length and everything else in the section.
bool CaptureReader::ReadSectionHeader(uint64_t blockStart) {
    uint8_t header[8];
    if (!ReadExactly(header, sizeof header, blockStart, kBlockBreaksOff))
        return false;
    if (LittleEndian32(header + 4) == kByteOrderMagic)
        m_section.bigEndian = false;
    else if (BigEndian32(header + 4) == kByteOrderMagic)
        m_section.bigEndian = true;
    else
        return Fail(
            Wording(QV_TEXT("Capture",
                            "%1 バイト目からのセクションヘッダのバイト順の印が正しくありません。"),
                    {std::to_string(blockStart)}));
    const uint32_t length = Load32(header);
    if (!CheckBlockLength(blockStart, kSectionHeaderBlock, length))
        return false;
    // The body after the magic: version, section length, options, trailer.
    const uint32_t rest = length - kBlockFrameLength;
    if (m_buffer.size() < rest)
        m_buffer.resize(rest);
    if (!ReadExactly(m_buffer.data(), rest, blockStart, kBlockBreaksOff) ||
        !CheckTrailer(blockStart, length, m_buffer.data() + rest - 4))
        return false;
    const uint16_t major = Load16(m_buffer.data());
    if (major != 1)
        return Fail(Wording(QV_TEXT("Capture", "pcapng のバージョン %1.%2 は読めません。"),
                            {std::to_string(major), std::to_string(Load16(m_buffer.data() + 2))}));
    m_section.interfaces.clear();
    ++m_sectionChanges;
    return true;
}

bool CaptureReader::CheckBlockLength(uint64_t blockStart, uint32_t type, uint32_t length) {
    const std::string start = std::to_string(blockStart);
    if (length % 4 != 0 || length < ShortestBlock(type))
        return Fail(
            Wording(QV_TEXT("Capture", "%1 バイト目からのブロックの長さ %2 が正しくありません。"),
                    {start, std::to_string(length)}));
    if (length > kLongestBlock)
        return Fail(LongerThanAnyText(blockStart, length));
    const uint64_t left = m_input.Offset() - blockStart + m_input.Remaining();
    if (length > left)
        return Fail(Wording(QV_TEXT("Capture",
                                    "%1 バイト目からのブロックの長さ %2 が"
                                    "ファイルの残り(%3 バイト)を超えています。"),
                            {start, std::to_string(length), std::to_string(left)}));
    return true;
}

// Reads what follows the block's type and length into m_body.
bool CaptureReader::ReadBlockBody(uint64_t blockStart, uint32_t length) {
    const uint32_t rest = length - 8;
    m_body = ReadBytes(rest, blockStart, kBlockBreaksOff);
    return m_body != nullptr && CheckTrailer(blockStart, length, m_body + rest - 4);
}

bool CaptureReader::SkipBlockBody(uint64_t blockStart, uint32_t length) {
    if (!m_input.Skip(length - kBlockFrameLength))
        return Fail(FileWording::Plain()(m_input.Error(), m_path));
    uint8_t trailer[4];
    return ReadExactly(trailer, sizeof trailer, blockStart, kBlockBreaksOff) &&
           CheckTrailer(blockStart, length, trailer);
}

bool CaptureReader::CheckTrailer(uint64_t blockStart, uint32_t length, const uint8_t* trailer) {
    const uint32_t closing = Load32(trailer);
    if (closing == length)
        return true;
    return Fail(Wording(
        QV_TEXT("Capture", "%1 バイト目からのブロックの末尾の長さ %2 が先頭の長さ %3 と違います。"),
        {std::to_string(blockStart), std::to_string(closing), std::to_string(length)}));
}

CaptureReader::Interface CaptureReader::ReadInterface(uint32_t length) const {
    const uint8_t* body = m_body;
    Interface described{Load16(body), Load32(body + 4)};
    // Options from after the fixed fields to the closing length.
    const uint32_t end = length - kBlockFrameLength;
    for (uint32_t at = 8; at + 4 <= end;) {
        const uint16_t code = Load16(body + at);
        const uint16_t size = Load16(body + at + 2);
        const uint32_t value = at + 4;
        if (code == kOptionEnd || value + size > end)
            break;
        if (code == kOptionTimestampResolution && size == 1)
            described.timestampResolution = body[value];
        if (code == kOptionTimestampOffset && size == 8) {
            // A 64-bit number in the section's byte order.
            const uint64_t first = Load32(body + value);
            const uint64_t second = Load32(body + value + 4);
            described.timestampOffset = static_cast<int64_t>(
                m_section.bigEndian ? first << 32 | second : second << 32 | first);
        }
        at = value + (size + 3u) / 4 * 4;
    }
    return described;
}

// The packet of the block in m_body.
bool CaptureReader::TakePacket(CapturedFrame& frame, uint64_t blockStart, uint32_t type,
                               uint32_t length) {
    const uint8_t* body = m_body;
    const uint32_t bodyLength = length - kBlockFrameLength;
    uint32_t interface = 0;
    uint32_t captured = 0;
    uint32_t original = 0;
    uint32_t dataOffset = 20;
    if (type == kSimplePacketBlock) {
        original = Load32(body);
        dataOffset = 4;
        captured = std::min(original, bodyLength - dataOffset);
    } else {
        interface = type == kObsoletePacketBlock ? Load16(body) : Load32(body);
        captured = Load32(body + 12);
        original = Load32(body + 16);
    }
    if (interface >= m_section.interfaces.size())
        return Fail(
            Wording(QV_TEXT("Capture",
                            "%1 バイト目からのパケットのインタフェース %2 が定義されていません。"),
                    {std::to_string(blockStart), std::to_string(interface)}));
    const Interface& described = m_section.interfaces[interface];
    // A simple packet block keeps the snapshot length of its interface.
    if (type == kSimplePacketBlock && described.snapLength != 0)
        captured = std::min(captured, described.snapLength);
    if (captured > bodyLength - dataOffset)
        return Fail(Wording(
            QV_TEXT("Capture", "%1 バイト目からのパケットの長さ %2 がブロックに収まりません。"),
            {std::to_string(blockStart), std::to_string(captured)}));
    int64_t timestamp = m_lastTimestamp;
    if (type != kSimplePacketBlock) {
        const uint64_t ticks = static_cast<uint64_t>(Load32(body + 4)) << 32 | Load32(body + 8);
        timestamp = TicksToNanoseconds(ticks, described.timestampResolution) +
                    described.timestampOffset * kNanosecondsPerSecond;
    }
    m_lastTimestamp = timestamp;
    frame = {++m_frames, described.linkType, body + dataOffset, captured,
             original,   blockStart,         timestamp};
    return true;
}

// Reads size bytes; a file that ends before them breaks off with brokenOff,
// unless it ends right at the start and the end is allowed there. An end
// short of the size the file had when opened is a cut: that breaks off too.
bool CaptureReader::ReadExactly(uint8_t* out, size_t size, uint64_t start, TextKey brokenOff,
                                bool mayEnd) {
    const size_t got = m_input.Read(out, size);
    if (got == size)
        return true;
    if (m_input.Error() != 0)
        return Fail(FileWording::Plain()(m_input.Error(), m_path));
    if (got == 0 && mayEnd && m_input.Remaining() == 0)
        return false;
    return Fail(Wording(brokenOff, {std::to_string(start)}));
}

const uint8_t* CaptureReader::ReadBytes(size_t size, uint64_t start, TextKey brokenOff) {
    if (const uint8_t* bytes = m_input.Take(size))
        return bytes;
    if (m_buffer.size() < size)
        m_buffer.resize(size);
    return ReadExactly(m_buffer.data(), size, start, brokenOff) ? m_buffer.data() : nullptr;
}

std::string CaptureReader::LongerThanAnyText(uint64_t start, uint32_t length) {
    return Wording(QV_TEXT("Capture", "%1 バイト目からの長さ %2 は上限(%3 バイト)を超えています。"),
                   {std::to_string(start), std::to_string(length), std::to_string(kLongestBlock)});
}

uint32_t CaptureReader::Load32(const uint8_t* bytes) const {
    return m_section.bigEndian ? BigEndian32(bytes) : LittleEndian32(bytes);
}

uint16_t CaptureReader::Load16(const uint8_t* bytes) const {
    return static_cast<uint16_t>(m_section.bigEndian ? bytes[0] << 8 | bytes[1]
                                                     : bytes[1] << 8 | bytes[0]);
}

bool CaptureReader::Fail(const std::string& reason) {
    const TextKey failure =
        m_started ? QV_TEXT("Capture", "キャプチャファイルを最後まで読めません。\n%1")
                  : QV_TEXT("Capture", "キャプチャファイル(pcap/pcapng)として読み込めません。\n%1");
    m_result = {false, Wording(failure, {reason})};
    return false;
}
