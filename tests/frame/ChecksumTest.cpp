#include <gtest/gtest.h>

#include "ByteArray.h"
#include "Checksum.h"
#include "TestSupport.h"

namespace {

uint16_t WholeBufferChecksum(const Bytes& bytes) {
    return InternetChecksum(bytes.data(), static_cast<int>(bytes.size()), 0,
                            static_cast<int>(bytes.size()));
}

TEST(InternetChecksum, KnownVectors) {
    EXPECT_EQ(WholeBufferChecksum(Hex("00 01 F2 03 F4 F5 F6 F7")), 0x220D);
    EXPECT_EQ(
        WholeBufferChecksum(Hex("45 00 00 5C 00 00 00 00 40 11 00 00 00 00 00 00 00 00 00 00")),
        0x7A92);
    EXPECT_EQ(WholeBufferChecksum(Hex("44")), 0xBBFF);
}

TEST(InternetChecksum, DoesNotDependOnAlignment) {
    const Bytes shifted = Hex("AA 00 01 F2 03 F4 F5 F6 F7");
    EXPECT_EQ(InternetChecksum(shifted.data() + 1, 8, 0, 8), 0x220D);
    EXPECT_EQ(InternetChecksum(shifted.data(), 9, 1, 8), 0x220D);
}

struct BadArgumentCase {
    const char* name;
    bool nullPointer;
    int length, offset, headerLength;
    uint16_t expected;
    const char* diagnostic;
};

TEST(InternetChecksum, ImpossibleArgumentsAndTheirDiagnostics) {
    const Bytes data = Hex("00 01 F2 03 F4 F5 F6 F7");
    const BadArgumentCase cases[] = {
        {"null pointer", true, 8, 0, 8, 0xFFFF, ""},
        {"zero length", false, 0, 0, 0, 0xFFFF, "checksum: out of data -- rf\n"},
        {"negative length", false, -1, 0, 0, 0xFFFF, "checksum: out of data -- rf\n"},
        {"negative offset", false, 8, -1, 8, 0xFFFF, ""},
        {"offset past the end", false, 8, 10, 8, 0xFFFF, "checksum: out of data -- rf\n"},
        {"header longer than the data", false, 8, 0, 12, 0x220D, "checksum: out of data -- hlen\n"},
        {"empty range", false, 8, 0, 0, 0xFFFF, ""},
        {"offset at the end", false, 8, 8, 0, 0xFFFF, ""},
    };
    for (const BadArgumentCase& c : cases) {
        testing::internal::CaptureStdout();
        const uint16_t result = InternetChecksum(c.nullPointer ? nullptr : data.data(), c.length,
                                                 c.offset, c.headerLength);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.diagnostic) << c.name;
        EXPECT_EQ(result, c.expected) << c.name;
    }
}

TEST(TransportChecksum, Ipv4SumsPseudoHeaderHeaderAndPaddedPayload) {
    ByteArray header;
    header.Append(Hex("04 00 04 00 00 0B 00 00").data(), 8);
    ByteArray payload;
    payload.Append(Hex("01 02 03").data(), 3);
    const Bytes src = Hex("C0 A8 00 01");
    const Bytes dst = Hex("C0 A8 00 02");

    // 12 + 8 + 3 + 1 bytes; the pseudo-header length counts 8 + 3.
    const Bytes scratch =
        Hex("C0 A8 00 01 C0 A8 00 02 00 11 00 0B  04 00 04 00 00 0B 00 00  01 02 03 00");
    EXPECT_EQ(TransportChecksum(src, dst, 17, header, payload), WholeBufferChecksum(scratch));
}

TEST(TransportChecksum, Ipv6UsesTheSameSumAsThe40BytePseudoHeader) {
    ByteArray header;
    header.Append(Hex("04 00 04 00 00 08 00 00").data(), 8);
    const ByteArray payload;
    Bytes src(16, 0), dst(16, 0);
    src[0] = 0x20, src[1] = 0x01, src[15] = 1;
    dst[0] = 0x20, dst[1] = 0x01, dst[15] = 2;

    Bytes scratch = src;
    scratch.insert(scratch.end(), dst.begin(), dst.end());
    const Bytes rest = Hex("00 00 00 08 00 00 00 11  04 00 04 00 00 08 00 00");
    scratch.insert(scratch.end(), rest.begin(), rest.end());
    EXPECT_EQ(TransportChecksum(src, dst, 17, header, payload), WholeBufferChecksum(scratch));
}

TEST(TransportChecksum, OtherLayersSumNoPseudoHeader) {
    ByteArray header;
    header.Append(Hex("04 00 04 00 00 08 00 00").data(), 8);
    const ByteArray payload;
    EXPECT_EQ(TransportChecksum({}, {}, 17, header, payload), WholeBufferChecksum(ToBytes(header)));
}

}  // namespace
