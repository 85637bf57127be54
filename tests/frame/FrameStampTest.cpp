#include "FrameStamp.h"

#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

namespace {

constexpr FrameStamp kStamp{0x0123456789abcdef, 41, 1700000000123456789};

Bytes StampBytes(const FrameStamp& stamp = kStamp) {
    Bytes bytes(kFrameStampSize);
    EXPECT_TRUE(WriteFrameStamp(bytes, stamp));
    return bytes;
}

Bytes Joined(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// Ethernet addresses, then what follows them, padded as a sender pads
// frames shorter than 60 bytes.
Bytes Frame(std::initializer_list<Bytes> afterAddresses) {
    Bytes frame = Joined({Bytes(12, 0x02), Joined(afterAddresses)});
    if (frame.size() < 60)
        frame.resize(60);
    return frame;
}

Bytes Ipv4(size_t payloadLength) {
    const size_t total = 20 + payloadLength;
    Bytes header = Hex("45 00 00 00 00 00 00 00 40 11 00 00 c6 12 00 01 c6 13 00 01");
    header[2] = static_cast<uint8_t>(total >> 8);
    header[3] = static_cast<uint8_t>(total);
    return header;
}

Bytes Ipv6(size_t payloadLength) {
    Bytes header(40);
    header[0] = 0x60;
    header[4] = static_cast<uint8_t>(payloadLength >> 8);
    header[5] = static_cast<uint8_t>(payloadLength);
    header[6] = 17;
    return header;
}

const Bytes kUdp = Hex("04 00 04 01 00 30 00 00");

TEST(FrameStampTest, CheckWordIsCrc32c) {
    const std::string text = "123456789";
    EXPECT_EQ(Crc32c({reinterpret_cast<const uint8_t*>(text.data()), text.size()}), 0xe3069283u);
    // RFC 3720's vectors, whole words of eight bytes.
    Bytes ascending(32);
    for (size_t i = 0; i < ascending.size(); ++i)
        ascending[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(Crc32c(Bytes(32, 0x00)), 0x8a9136aau);
    EXPECT_EQ(Crc32c(Bytes(32, 0xff)), 0x62a8ab43u);
    EXPECT_EQ(Crc32c(ascending), 0x46dd794eu);
    // Summed in two parts at any split, as a sender sums the fixed part once.
    for (size_t split = 0; split <= ascending.size(); ++split) {
        const std::span<const uint8_t> bytes(ascending);
        EXPECT_EQ(~Crc32cExtend(Crc32cExtend(kCrc32cStart, bytes.first(split)),
                                bytes.subspan(split)),
                  0x46dd794eu)
            << split;
    }
}

TEST(FrameStampTest, LayoutIsBigEndianWithTheCheckWordLast) {
    const Bytes stamp = StampBytes();
    EXPECT_EQ(Slice(stamp, 0, kStampCheckOffset),
              Joined({Hex("51 56 53 54"), Hex("01 23 45 67 89 ab cd ef"),
                      Hex("00 00 00 00 00 00 00 29"), Hex("17 97 9c fe 3d 85 cd 15")}));
    const uint32_t check = Crc32c({stamp.data(), kStampCheckOffset});
    EXPECT_EQ(Slice(stamp, kStampCheckOffset, 4),
              (Bytes{static_cast<uint8_t>(check >> 24), static_cast<uint8_t>(check >> 16),
                     static_cast<uint8_t>(check >> 8), static_cast<uint8_t>(check)}));
}

TEST(FrameStampTest, WritesAtThePayloadsEndOrNotAtAll) {
    Bytes payload(40, 0xaa);
    ASSERT_TRUE(WriteFrameStamp(payload, kStamp));
    EXPECT_EQ(Slice(payload, 0, 8), Bytes(8, 0xaa));
    EXPECT_EQ(Slice(payload, 8, kFrameStampSize), StampBytes());

    Bytes tooShort(kFrameStampSize - 1, 0xaa);
    EXPECT_FALSE(WriteFrameStamp(tooShort, kStamp));
    EXPECT_EQ(tooShort, Bytes(kFrameStampSize - 1, 0xaa));
}

TEST(FrameStampTest, RestampingKeepsTheRunAndAValidCheck) {
    Bytes stamp = StampBytes();
    RestampFrame(stamp.data(), 42, -5);
    EXPECT_EQ(stamp, StampBytes({kStamp.run, 42, -5}));
}

// Where the stamp is found in frames as they arrive: the payload's end is
// found by the lengths the headers state, past padding and trailers.
struct PlaceCase {
    const char* name;
    Bytes frame;
};

class StampPlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(StampPlaceTest, FindsTheStamp) {
    const StampReading reading = ReadFrameStamp(GetParam().frame);
    EXPECT_EQ(reading.found, StampFound::Stamped);
    EXPECT_EQ(reading.stamp, kStamp);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, StampPlaceTest,
    testing::Values(PlaceCase{"Ipv4Udp", Frame({Hex("08 00"), Ipv4(40), kUdp, StampBytes()})},
                    // A trailer after the packet (a switch's, or the MAC record's).
                    PlaceCase{"Ipv4ThenTrailer", Frame({Hex("08 00"), Ipv4(40), kUdp, StampBytes(),
                                                        Hex("de ad be ef 00 00")})},
                    PlaceCase{"TaggedTwice", Frame({Hex("88 a8 00 0a 81 00 00 14 08 00"), Ipv4(40),
                                                    kUdp, StampBytes(), Bytes(80, 0)})},
                    PlaceCase{"Ipv6ThenTrailer",
                              Frame({Hex("86 dd"), Ipv6(40), kUdp, StampBytes(), Hex("01 02 03")})},
                    PlaceCase{"MplsThenIpv4", Frame({Hex("88 47 00 01 40 40 00 02 41 40"), Ipv4(40),
                                                     kUdp, StampBytes(), Bytes(70, 0x55)})},
                    // 802.3: the length field says where the payload ends.
                    PlaceCase{"Ieee8023Padded", Frame({Hex("00 20"), StampBytes()})},
                    // No stated length: padding of a short frame is scanned past.
                    PlaceCase{"OtherTypePadded", Frame({Hex("88 b5"), StampBytes()})},
                    // A stated length that lies (past the frame) falls back to the scan.
                    PlaceCase{"Ipv4LengthPastTheFrame",
                              Frame({Hex("08 00"), Ipv4(1000), kUdp, StampBytes(), Bytes(20, 0)})}),
    [](const testing::TestParamInfo<PlaceCase>& param) { return param.param.name; });

// A damaged stamp is told apart from none, and never read as valid.
TEST(FrameStampTest, ADamagedStampIsNeverTakenForOurs) {
    const Bytes frame = Frame({Hex("08 00"), Ipv4(40), kUdp, StampBytes()});
    const size_t stampAt = frame.size() - kFrameStampSize;
    for (const size_t offset :
         {kStampRunOffset, kStampSequenceOffset + 7, kStampTimeOffset + 3, kStampCheckOffset + 3}) {
        Bytes damaged = frame;
        damaged[stampAt + offset] ^= 0x10;
        EXPECT_EQ(ReadFrameStamp(damaged).found, StampFound::Damaged) << offset;
    }
    Bytes noMagic = frame;
    noMagic[stampAt] ^= 0x01;
    EXPECT_EQ(ReadFrameStamp(noMagic).found, StampFound::None);
}

TEST(FrameStampTest, FramesWithoutAStampHaveNone) {
    EXPECT_EQ(ReadFrameStamp(Frame({Hex("08 00"), Ipv4(40), kUdp, Bytes(32, 0)})).found,
              StampFound::None);
    EXPECT_EQ(ReadFrameStamp(Bytes(20, 0x51)).found, StampFound::None);
    EXPECT_EQ(ReadFrameStamp({}).found, StampFound::None);
    // Beyond the scan: a stamp far before the end of a frame with no length.
    EXPECT_EQ(
        ReadFrameStamp(Frame({Hex("88 b5"), StampBytes(), Bytes(kStampScanBytes + 1, 0)})).found,
        StampFound::None);
}

}  // namespace
