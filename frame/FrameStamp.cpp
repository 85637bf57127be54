#include "FrameStamp.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "WireFormat.h"

namespace {

constexpr uint32_t kCastagnoliReflected = 0x82f63b78;

constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < 256; ++byte) {
        uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) != 0 ? (crc >> 1) ^ kCastagnoliReflected : crc >> 1;
        table[byte] = crc;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

uint32_t ExtendByTable(uint32_t state, std::span<const uint8_t> bytes) {
    for (const uint8_t byte : bytes)
        state = kCrcTable[(state ^ byte) & 0xff] ^ (state >> 8);
    return state;
}

#if defined(__x86_64__)
// The processor's CRC32 instruction computes this very CRC, eight bytes at a
// time: a sender stamping millions of frames a second sums in a few cycles.
__attribute__((target("sse4.2"))) uint32_t ExtendByInstruction(uint32_t state,
                                                               std::span<const uint8_t> bytes) {
    const uint8_t* at = bytes.data();
    size_t left = bytes.size();
    uint64_t wide = state;
    for (; left >= 8; at += 8, left -= 8) {
        uint64_t word;
        std::memcpy(&word, at, sizeof word);
        wide = __builtin_ia32_crc32di(wide, word);
    }
    auto narrow = static_cast<uint32_t>(wide);
    for (; left > 0; ++at, --left)
        narrow = __builtin_ia32_crc32qi(narrow, *at);
    return narrow;
}

const bool kHasCrcInstruction = __builtin_cpu_supports("sse4.2");
#endif

uint64_t LoadBigEndian64(const uint8_t* p) {
    return static_cast<uint64_t>(wire::LoadBigEndian32(p)) << 32 | wire::LoadBigEndian32(p + 4);
}

void StoreBigEndian64(uint8_t* p, uint64_t value) {
    wire::StoreBigEndian32(p, static_cast<uint32_t>(value >> 32));
    wire::StoreBigEndian32(p + 4, static_cast<uint32_t>(value));
}

void StoreCheckWord(uint8_t* stamp) {
    wire::StoreBigEndian32(stamp + kStampCheckOffset,
                           Crc32c(std::span<const uint8_t>(stamp, kStampCheckOffset)));
}

bool HasMagic(const uint8_t* at) {
    return std::memcmp(at, kFrameStampMagic, sizeof kFrameStampMagic) == 0;
}

bool CheckWordHolds(const uint8_t* stamp) {
    return wire::LoadBigEndian32(stamp + kStampCheckOffset) ==
           Crc32c(std::span<const uint8_t>(stamp, kStampCheckOffset));
}

FrameStamp Decode(const uint8_t* stamp) {
    return {LoadBigEndian64(stamp + kStampRunOffset), LoadBigEndian64(stamp + kStampSequenceOffset),
            static_cast<int64_t>(LoadBigEndian64(stamp + kStampTimeOffset))};
}

// Where the frame's payload ends by the lengths its headers state, or
// nothing when no header states one (or it points past the frame).
std::optional<size_t> StatedPayloadEnd(std::span<const uint8_t> frame) {
    size_t at = 2 * 6;
    if (frame.size() < at + 2)
        return std::nullopt;
    uint32_t type = wire::LoadBigEndian16(frame.data() + at);
    at += 2;
    const auto isTag = [](uint32_t value) {
        return std::ranges::find(wire::kStackedTagProtocols, value) !=
               std::end(wire::kStackedTagProtocols);
    };
    while (isTag(type) && at + wire::kVlanTagLength <= frame.size()) {
        type = wire::LoadBigEndian16(frame.data() + at + 2);
        at += wire::kVlanTagLength;
    }
    std::optional<size_t> end;
    if (type <= wire::kLargest8023Length) {
        end = at + type;
    } else {
        if (type == wire::kEtherTypeMpls || type == wire::kEtherTypeMplsMulticast) {
            bool bottom = false;
            while (!bottom && at + wire::kMplsLabelLength <= frame.size()) {
                bottom = (frame[at + 2] & 0x01) != 0;
                at += wire::kMplsLabelLength;
            }
            if (at < frame.size())
                type = frame[at] >> 4 == 4   ? wire::kEtherTypeIpv4
                       : frame[at] >> 4 == 6 ? wire::kEtherTypeIpv6
                                             : 0;
        }
        if (type == wire::kEtherTypeIpv4 && at + wire::kIpv4HeaderLength <= frame.size())
            end = at + wire::LoadBigEndian16(frame.data() + at + 2);
        else if (type == wire::kEtherTypeIpv6 && at + wire::kIpv6HeaderLength <= frame.size())
            end = at + wire::kIpv6HeaderLength + wire::LoadBigEndian16(frame.data() + at + 4);
    }
    if (!end || *end > frame.size() || *end < at)
        return std::nullopt;
    return end;
}

}  // namespace

uint32_t Crc32cExtend(uint32_t state, std::span<const uint8_t> bytes) {
#if defined(__x86_64__)
    if (kHasCrcInstruction)
        return ExtendByInstruction(state, bytes);
#endif
    return ExtendByTable(state, bytes);
}

uint32_t Crc32c(std::span<const uint8_t> bytes) {
    return ~Crc32cExtend(kCrc32cStart, bytes);
}

bool WriteFrameStamp(std::span<uint8_t> payload, const FrameStamp& stamp) {
    if (payload.size() < kFrameStampSize)
        return false;
    uint8_t* at = payload.data() + payload.size() - kFrameStampSize;
    std::memcpy(at, kFrameStampMagic, sizeof kFrameStampMagic);
    StoreBigEndian64(at + kStampRunOffset, stamp.run);
    RestampFrame(at, stamp.sequence, stamp.sentNs);
    return true;
}

void RestampFrame(uint8_t* stamp, uint64_t sequence, int64_t sentNs) {
    StoreBigEndian64(stamp + kStampSequenceOffset, sequence);
    StoreBigEndian64(stamp + kStampTimeOffset, static_cast<uint64_t>(sentNs));
    StoreCheckWord(stamp);
}

StampReading ReadFrameStamp(std::span<const uint8_t> frame) {
    bool magicSeen = false;
    const auto tryAt = [&](size_t end) -> std::optional<FrameStamp> {
        if (end < kFrameStampSize)
            return std::nullopt;
        const uint8_t* at = frame.data() + end - kFrameStampSize;
        if (!HasMagic(at))
            return std::nullopt;
        magicSeen = true;
        if (!CheckWordHolds(at))
            return std::nullopt;
        return Decode(at);
    };
    if (const std::optional<size_t> end = StatedPayloadEnd(frame)) {
        if (const std::optional<FrameStamp> stamp = tryAt(*end))
            return {StampFound::Stamped, *stamp};
    }
    const size_t nearest = std::min(frame.size(), kStampScanBytes + kFrameStampSize);
    for (size_t back = 0; back + kFrameStampSize <= nearest; ++back) {
        if (const std::optional<FrameStamp> stamp = tryAt(frame.size() - back))
            return {StampFound::Stamped, *stamp};
    }
    return {magicSeen ? StampFound::Damaged : StampFound::None, {}};
}
