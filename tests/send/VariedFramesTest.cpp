// Frames whose fields vary, as the slots make them in place from whatever
// frame a slot held before, against the frame BuildFrame makes of a
// definition whose records hold the same values: every byte, and so every
// checksum, summed from scratch by the records themselves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FrameSlots.h"
#include "Ipv6Text.h"
#include "MessageSink.h"
#include "SendTestSupport.h"

namespace {

using Mode = VariedField::Mode;
// Sets the records of def so that BuildFrame(index) gives the varied frame:
// values are the fields' values for index, in the order of the fields.
using Setter =
    std::function<void(FrameDefinition& def, const std::vector<uint64_t>& values, int64_t index)>;

// Bit by bit, most significant first: unlike the writer, which works in words.
uint64_t ReadBits(const uint8_t* frame, size_t bitOffset, unsigned bitCount) {
    uint64_t value = 0;
    for (size_t bit = bitOffset; bit < bitOffset + bitCount; ++bit)
        value = value << 1 | ((frame[bit / 8] >> (7 - bit % 8)) & 1);
    return value;
}

std::string Hex(uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
    return text;
}

// Bytes [at, at + count) of the payload, big-endian.
void SetPayload(FrameDefinition& def, size_t at, size_t count, uint64_t value) {
    for (size_t i = count; i-- > 0; value >>= 8)
        def.m_headers.m_payload.m_bytes.SetAt(at + i, static_cast<uint8_t>(value));
}

FrameDefinition Ipv4Udp() {
    FrameDefinition def;
    def.m_headers.m_mac.m_srcAddr = {"02", "51", "56", "00", "00", "01"};
    def.m_headers.m_ip.m_srcAddr = 0xc0000201;  // 192.0.2.1
    def.m_headers.m_ip.m_dstAddr = 0xc6336402;  // 198.51.100.2
    def.m_headers.m_payload.m_length = "18";
    def.m_headers.m_payload.ConvertToBytes();
    return def;
}

void UseIpv6(FrameDefinition& def) {
    def.m_networkLayer = Ipv6;
    def.m_headers.m_ip6.m_srcAddr = "2001:db8::1";
    def.m_headers.m_ip6.m_dstAddr = "2001:db8::2";
}

VariedField Counted(size_t bitOffset, unsigned bitCount, uint64_t first, uint64_t step,
                    uint64_t count, Mode mode = Mode::Increment) {
    return {.bitOffset = bitOffset,
            .bitCount = bitCount,
            .mode = mode,
            .first = first,
            .step = step,
            .count = count};
}

VariedField Random(size_t bitOffset, unsigned bitCount, uint64_t low, uint64_t high,
                   uint64_t seed) {
    return {.bitOffset = bitOffset,
            .bitCount = bitCount,
            .mode = Mode::Random,
            .low = low,
            .high = high,
            .seed = seed};
}

constexpr size_t kIpv4At = 14;
constexpr size_t kUdpAt = kIpv4At + 20;
constexpr size_t kPayloadAt = kUdpAt + 8;

struct Case {
    const char* what;
    std::function<void(FrameDefinition&)> change;
    std::vector<VariedField> fields;
    Setter set;  // none: the bits are written over the build, no checksum changes
    FrameSlots::Way way = FrameSlots::Way::Varied;
};

const Case kCases[] = {
    {"destination MAC, wrapping after 300 values",
     nullptr,
     {Counted(0, 48, 0x0251560000f0, 1, 300)},
     [](FrameDefinition& d, const std::vector<uint64_t>& v, int64_t) {
         for (size_t i = 0; i < 6; ++i)
             d.m_headers.m_mac.m_dstAddr[i] = Hex(v[0] >> (40 - 8 * i) & 0xff).substr(2);
     }},
    {"IPv6 source, 20 bits off the byte boundaries, counting down",
     UseIpv6,
     {Counted((kIpv4At + 8) * 8 + 100, 20, 0x12345, 3, 1000, Mode::Decrement)},
     [](FrameDefinition& d, const std::vector<uint64_t>& v, int64_t) {
         Ipv6Address address{};
         ASSERT_TRUE(TryParseIpv6Address(d.m_headers.m_ip6.m_srcAddr, address));
         // Bits 100 to 119: the low half of byte 12, bytes 13 and 14.
         address[12] = static_cast<uint8_t>((address[12] & 0xf0) | (v[0] >> 16));
         address[13] = static_cast<uint8_t>(v[0] >> 8);
         address[14] = static_cast<uint8_t>(v[0]);
         d.m_headers.m_ip6.m_srcAddr = Ipv6ToText(address.data());
     }},
    {"VLAN ID of the 802.1Q tag, 12 bits wrapping within them",
     [](FrameDefinition& d) { d.m_headers.m_mac.m_tagged = 1; },
     {Counted(14 * 8 + 4, 12, 100, 7, 600)},
     [](FrameDefinition& d, const std::vector<uint64_t>& v, int64_t) {
         d.m_headers.m_mac.m_vlanId = std::to_string(v[0]);
     }},
    {"MPLS label, 20 bits, random",
     [](FrameDefinition& d) { d.m_headers.m_mac.m_mplsLabels = {MplsLabelRow{}}; },
     {Random(14 * 8, 20, 16, 0xfffff, 7)},
     [](FrameDefinition& d, const std::vector<uint64_t>& v, int64_t) {
         d.m_headers.m_mac.m_mplsLabels[0].label = std::to_string(v[0]);
     }},
    {"IPv4 TTL under the IPv4 and UDP checksums",
     nullptr,
     {Counted((kIpv4At + 8) * 8, 8, 1, 1, 255)},
     [](FrameDefinition& d, const std::vector<uint64_t>& v, int64_t) {
         d.m_headers.m_ip.m_ttl = std::to_string(v[0]);
     }},
    {"TCP sequence number wrapping at 2^32",
     [](FrameDefinition& d) { d.m_transportLayer = Tcp; },
     {Counted((kUdpAt + 4) * 8, 32, 0xfffffff0, 0x1000, 100000)},
     [](FrameDefinition& d, const std::vector<uint64_t>& v, int64_t) {
         d.m_headers.m_tcp.m_seqNumber = std::to_string(v[0]);
     }},
    {"UDP source port, random, under the UDP checksum",
     nullptr,
     {Random(kUdpAt * 8, 16, 1024, 65535, 42)},
     [](FrameDefinition& d, const std::vector<uint64_t>& v, int64_t) {
         d.m_headers.m_udp.m_srcPort = std::to_string(v[0]);
     }},
    {"two payload bytes at an odd offset",
     nullptr,
     {Counted((kPayloadAt + 1) * 8, 16, 0xfff0, 0x0101, 5000)},
     [](FrameDefinition& d, const std::vector<uint64_t>& v, int64_t) {
         SetPayload(d, 1, 2, v[0]);
     }},
    {"eight payload bytes, wrapping at 2^64",
     nullptr,
     {Counted((kPayloadAt + 4) * 8, 64, ~0ull - 5, 0x0123456789abcdef, 1ull << 40)},
     [](FrameDefinition& d, const std::vector<uint64_t>& v, int64_t) {
         SetPayload(d, 4, 8, v[0]);
     }},
    {"ICMPv6 payload under the pseudo-header",
     [](FrameDefinition& d) {
         UseIpv6(d);
         d.m_transportLayer = Icmp;
     },
     {Counted((14 + 40 + 4 + 3) * 8, 24, 0xabcdef, 0x10001, 70000)},
     [](FrameDefinition& d, const std::vector<uint64_t>& v, int64_t) {
         SetPayload(d, 3, 3, v[0]);
     }},
    {"IGMP group under the IGMP checksum",
     [](FrameDefinition& d) { d.m_transportLayer = Igmp; },
     {Counted((kUdpAt + 4) * 8, 32, 0xe0000001, 1, 1000)},
     [](FrameDefinition& d, const std::vector<uint64_t>& v, int64_t) {
         d.m_headers.m_igmp.m_groupAddr = static_cast<uint32_t>(v[0]);
     }},
    // The zero padding sums to nothing: a padding byte that varies shows
    // whether the checksums wrongly cover it.
    {"padding after a short payload is summed by no checksum",
     [](FrameDefinition& d) {
         d.m_headers.m_payload.m_length = "4";
         d.m_headers.m_payload.ConvertToBytes();
         d.m_headers.m_mac.m_trailer = PaddingTrailer;
     },
     {Counted((kPayloadAt + 4 + 3) * 8, 8, 1, 1, 255)},
     nullptr},
    // Several fields at once, over the records' own steps; the last field
    // takes the low byte of the stepped source address over.
    {"with stepped IPv4 addresses and ports",
     [](FrameDefinition& d) {
         d.m_headers.m_ip.m_srcIncrement = 1;
         d.m_headers.m_ip.m_dstIncrement = -256;
         d.m_headers.m_udp.m_srcIncrement = 1;
         d.m_headers.m_udp.m_dstIncrement = 3;
     },
     {Counted((kIpv4At + 8) * 8, 8, 64, 1, 10), Random((kPayloadAt + 3) * 8, 32, 0, ~0ull, 9),
      Counted((kIpv4At + 15) * 8, 8, 0xfe, 1, 3)},
     [](FrameDefinition& d, const std::vector<uint64_t>& v, int64_t index) {
         d.m_headers.m_ip.m_ttl = std::to_string(v[0]);
         SetPayload(d, 3, 4, v[1]);
         const uint32_t stepped = d.m_headers.m_ip.GetSrcAddrAt(static_cast<int>(index));
         const uint32_t wanted = (stepped & ~0xffu) | static_cast<uint32_t>(v[2]);
         d.m_headers.m_ip.m_srcAddr += wanted - stepped;
     }},
    {"built whole under a network choice no layer has, then varied",
     [](FrameDefinition& d) {
         d.m_networkLayer = 7;
         d.m_headers.m_udp.m_srcIncrement = 1;
     },
     {Counted((14 + 8 + 5) * 8, 8, 0, 5, 100)},
     [](FrameDefinition& d, const std::vector<uint64_t>& v, int64_t) { SetPayload(d, 5, 1, v[0]); },
     FrameSlots::Way::Built},
};

Bytes Expected(const Case& c, const FrameDefinition& def, const uint8_t* varied, int64_t index) {
    FrameDefinition copy = def;
    const auto frameIndex = static_cast<int>(static_cast<uint32_t>(index));
    if (!c.set) {
        Bytes built = BuiltFrame(copy, frameIndex);
        for (const VariedField& field : c.fields) {
            for (size_t bit = field.bitOffset; bit < field.bitOffset + field.bitCount; ++bit)
                built[bit / 8] = static_cast<uint8_t>(built[bit / 8] & ~(0x80 >> bit % 8)) |
                                 (varied[bit / 8] & (0x80 >> bit % 8));
        }
        return built;
    }
    std::vector<uint64_t> values;
    for (const VariedField& field : c.fields)
        values.push_back(field.ValueAt(static_cast<uint64_t>(index)));
    c.set(copy, values, index);
    return BuiltFrame(copy, frameIndex);
}

// Batches of uneven sizes from the start and from where the 32-bit index
// wraps; each slot holds the frame of its index, whatever it held before.
TEST(VariedFramesTest, EveryFrameIsTheFrameItsValuesBuild) {
    const int64_t starts[] = {0, 0x100000000 - 300};
    const size_t batchSizes[] = {256, 1, 100, 37};
    for (const Case& c : kCases) {
        FrameDefinition def = Ipv4Udp();
        if (c.change)
            c.change(def);
        const FrameDefinition reference = def;
        FrameSlots slots(def, 256, StandardErrorSink(), c.fields);
        ASSERT_EQ(slots.GetWay(), c.way) << c.what;
        for (const int64_t start : starts) {
            int64_t index = start;
            for (const size_t size : batchSizes) {
                const size_t count = std::min(size, slots.GetSlotCount());
                slots.Fill(index, count);
                for (size_t slot = 0; slot < count; ++slot, ++index) {
                    const uint8_t* frame = slots.GetSlot(slot);
                    for (const VariedField& field : c.fields) {
                        ASSERT_EQ(ReadBits(frame, field.bitOffset, field.bitCount),
                                  field.ValueAt(static_cast<uint64_t>(index)))
                            << c.what << ", frame " << index;
                    }
                    ASSERT_EQ(Bytes(frame, frame + slots.GetFrameLength()),
                              Expected(c, reference, frame, index))
                        << c.what << ", frame " << index;
                }
            }
        }
    }
}

// A field swept through all its values passes the one where a checksum's
// sum comes to zero: UDP sends ffff for it, TCP 0000; an ICMP message of
// zero bytes only sums to nothing at all, and its checksum is ffff.
TEST(VariedFramesTest, SumsThatComeToZeroAreWrittenAsBuildFrameWritesThem) {
    struct Sweep {
        const char* what;
        std::function<void(FrameDefinition&)> change;
        VariedField field;
        size_t checksumAt;
        uint32_t zeroChecksum;
        Setter set;
    };
    const auto payloadWord = [](FrameDefinition& d, const std::vector<uint64_t>& v, int64_t) {
        SetPayload(d, 0, 2, v[0]);
    };
    const Sweep sweeps[] = {
        {"UDP", nullptr, Counted(kPayloadAt * 8, 16, 0, 1, 65536), kUdpAt + 6, 0xffff, payloadWord},
        {"TCP", [](FrameDefinition& d) { d.m_transportLayer = Tcp; },
         Counted((kUdpAt + 20) * 8, 16, 0, 1, 65536), kUdpAt + 16, 0, payloadWord},
        {"ICMP of zeros",
         [](FrameDefinition& d) {
             d.m_transportLayer = Icmp;
             d.m_headers.m_icmp.m_code = "0";
         },
         Counted(kUdpAt * 8, 8, 0, 1, 256), kUdpAt + 2, 0xffff,
         [](FrameDefinition& d, const std::vector<uint64_t>& v, int64_t) {
             d.m_headers.m_icmp.m_type = std::to_string(v[0]);
         }},
    };
    for (const Sweep& s : sweeps) {
        FrameDefinition def = Ipv4Udp();
        if (s.change)
            s.change(def);
        const FrameDefinition reference = def;
        FrameSlots slots(def, 1, StandardErrorSink(), {s.field});
        const Case c{s.what, nullptr, {s.field}, s.set};
        int zeroSums = 0;
        // Round once and into the next round: frame 0 comes from the last.
        for (int64_t index = 0; index < static_cast<int64_t>(s.field.count) + 2; ++index) {
            slots.Fill(index, 1);
            const uint8_t* frame = slots.GetSlot(0);
            const Bytes expected = Expected(c, reference, frame, index);
            ASSERT_EQ(Bytes(frame, frame + slots.GetFrameLength()), expected)
                << s.what << ", frame " << index;
            zeroSums += (expected[s.checksumAt] << 8 | expected[s.checksumAt + 1]) ==
                        static_cast<int>(s.zeroChecksum);
        }
        EXPECT_GE(zeroSums, 1) << s.what << ": no frame hit the zero sum";
    }
}

// The same seed gives the same run, another seed another, and every draw
// stays within its range.
TEST(VariedFramesTest, RandomFieldsRepeatForTheirSeed) {
    const auto run = [](uint64_t seed) {
        FrameDefinition def = Ipv4Udp();
        FrameSlots slots(def, 64, StandardErrorSink(),
                         {Random(kUdpAt * 8 + 16, 16, 5000, 5099, seed),
                          Random(kPayloadAt * 8, 64, 0, ~0ull, seed + 1)});
        std::vector<Bytes> frames;
        for (int64_t batch = 0; batch < 4; ++batch) {
            slots.Fill(batch * 64, 64);
            for (size_t slot = 0; slot < 64; ++slot)
                frames.emplace_back(slots.GetSlot(slot), slots.GetSlot(slot) + 60);
        }
        return frames;
    };
    const std::vector<Bytes> first = run(1234);
    EXPECT_EQ(run(1234), first);
    EXPECT_NE(run(1235), first);
    for (const Bytes& frame : first) {
        const uint64_t port = ReadBits(frame.data(), kUdpAt * 8 + 16, 16);
        EXPECT_GE(port, 5000u);
        EXPECT_LE(port, 5099u);
        EXPECT_TRUE(Ipv4ChecksumValid(frame));
        EXPECT_TRUE(UdpChecksumValid(frame));
    }
}

}  // namespace
