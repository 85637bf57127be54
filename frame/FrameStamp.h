#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The trailer a stamped run writes at the end of each frame's payload, so
// that a receiver can tell the run's frames apart and count them. Every
// field is big-endian (network order), as the headers before it are; the
// layout is in docs/stamp.md for other tools:
//
//   0  magic "QVST"        4 bytes
//   4  run identifier      8 bytes, random per run
//  12  sequence number     8 bytes, 0 for the run's first frame
//  20  transmit time       8 bytes, signed nanoseconds since 1970 (CLOCK_REALTIME)
//  28  check word          4 bytes, CRC-32C of bytes 0 to 27
struct FrameStamp {
    uint64_t run = 0;
    uint64_t sequence = 0;
    int64_t sentNs = 0;

    bool operator==(const FrameStamp&) const = default;
};

inline constexpr size_t kFrameStampSize = 32;
inline constexpr uint8_t kFrameStampMagic[4] = {'Q', 'V', 'S', 'T'};
// Offsets within the stamp, for a sender that rewrites it per frame.
inline constexpr size_t kStampRunOffset = 4;
inline constexpr size_t kStampSequenceOffset = 12;
inline constexpr size_t kStampTimeOffset = 20;
inline constexpr size_t kStampCheckOffset = 28;

// CRC-32C (Castagnoli) of bytes, as the check word holds it.
uint32_t Crc32c(std::span<const uint8_t> bytes);
// The CRC-32C register after bytes, from state: kCrc32cStart before the
// first byte; the CRC is its complement after the last. Lets a sender sum
// the stamp's fixed part once.
inline constexpr uint32_t kCrc32cStart = 0xffffffff;
uint32_t Crc32cExtend(uint32_t state, std::span<const uint8_t> bytes);

// Writes stamp into the last kFrameStampSize bytes of payload; false, and
// nothing written, when the payload is shorter than that.
bool WriteFrameStamp(std::span<uint8_t> payload, const FrameStamp& stamp);

// Rewrites the sequence number, the time and the check word of a stamp
// already written at stamp (kFrameStampSize bytes): what changes per frame.
void RestampFrame(uint8_t* stamp, uint64_t sequence, int64_t sentNs);

// How a received frame's stamp was found.
enum class StampFound {
    Stamped,  // a whole stamp whose check word is right
    Damaged,  // the magic is there, but no stamp with a right check word
    None,     // no magic where a stamp could be
};

struct StampReading {
    StampFound found = StampFound::None;
    FrameStamp stamp;  // when Stamped
};

// Reads the stamp of a received Ethernet frame (no frame check sequence).
// The stamp ends where the frame's payload ends: the IP packet's end by its
// length (IPv4 total length, IPv6 payload length, after any VLAN tags and
// MPLS labels) or an 802.3 frame's by its length field, so Ethernet padding
// and a trailer after the packet do not hide it. When that place holds no
// valid stamp, for frames without such a length or whose length lies, a
// stamp ending at most kStampScanBytes bytes before the frame's end is looked
// for, nearest the end first. A damaged stamp is never taken for a valid one.
StampReading ReadFrameStamp(std::span<const uint8_t> frame);

// How far before a frame's end a stamp is looked for when its length tells
// nothing: past the padding of the shortest Ethernet frame and a short trailer.
inline constexpr size_t kStampScanBytes = 64;
