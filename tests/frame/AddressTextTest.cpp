#include <gtest/gtest.h>

#include <cerrno>

#include "AddressText.h"
#include "TestSupport.h"

namespace {

struct AddressCase {
    const char* text;
    const char* expected;  // the 16 destination bytes, or the first 4 for IPv4
};

Bytes Parse(int family, const char* text, int& result) {
    Bytes destination(16, 0xEE);
    result = TextToAddress(family, text, destination.data());
    return destination;
}

TEST(TextToAddress, ValidIpv6Texts) {
    const AddressCase cases[] = {
        {"2001::1", "20 01 00 00 00 00 00 00 00 00 00 00 00 00 00 01"},
        {"::", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"::1", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01"},
        {"1::", "00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"::ffff:192.168.0.1", "00 00 00 00 00 00 00 00 00 00 FF FF C0 A8 00 01"},
        {"1:2:3:4:5:6::7", "00 01 00 02 00 03 00 04 00 05 00 06 00 00 00 07"},
        {"2001:DB8::1", "20 01 0D B8 00 00 00 00 00 00 00 00 00 00 00 01"},
        {"fe80::1:2:3:4:5:6", "FE 80 00 00 00 01 00 02 00 03 00 04 00 05 00 06"},
        {"1:2:3:4:5:6:7:8", "00 01 00 02 00 03 00 04 00 05 00 06 00 07 00 08"},
        {"1:2:3:4:5:6:1.2.3.4", "00 01 00 02 00 03 00 04 00 05 00 06 01 02 03 04"},
        {"::1.2.3.4", "00 00 00 00 00 00 00 00 00 00 00 00 01 02 03 04"},
    };
    for (const AddressCase& c : cases) {
        int result = 0;
        const Bytes bytes = Parse(kAddressFamilyIpv6, c.text, result);
        EXPECT_EQ(result, 1) << c.text;
        EXPECT_EQ(bytes, Hex(c.expected)) << c.text;
    }
}

TEST(TextToAddress, InvalidIpv6Texts) {
    const char* const cases[] = {
        "1::2::3",
        "1:::2",
        ":1:2:3:4:5:6:7",
        "1:2:3:4:5:6:7:",
        "12345::1",
        "1:2:3:4:5:6:7:8:9",
        "1:2:3:4:5:6:7::",
        "::2:3:4:5:6:7:8",
        "1:2:3:4:5:6:7:1.2.3.4",
        "1.2.3.4:5",
        " 2001::1",
        "",
        "1:2",
        "2001::1 ",
        "2001::g",
        "::1.2.3",
        "1:2:3:4:5:1.2.3.4",
        ":",
        "1:2:3:4:5:6:7:8::",
        "0000000000000000000000000000000001::1",
    };
    for (const char* text : cases) {
        int result = -9;
        Parse(kAddressFamilyIpv6, text, result);
        EXPECT_EQ(result, 0) << '"' << text << '"';
    }
}

TEST(TextToAddress, BareDottedQuadUnderIpv6WritesFourBytesOnly) {
    int result = 0;
    const Bytes bytes = Parse(kAddressFamilyIpv6, "1.2.3.4", result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Slice(bytes, 0, 5), Hex("01 02 03 04 EE"));
}

TEST(TextToAddress, FailedAssemblyKeepsTheBytesWrittenBeforeIt) {
    int result = 1;
    const Bytes bytes = Parse(kAddressFamilyIpv6, "1:2", result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Slice(bytes, 0, 5), Hex("00 01 00 02 EE"));
}

TEST(TextToAddress, Ipv4Texts) {
    const AddressCase valid[] = {{"192.168.0.1", "C0 A8 00 01"}, {"01.02.03.010", "01 02 03 0A"}};
    for (const AddressCase& c : valid) {
        int result = 0;
        const Bytes bytes = Parse(kAddressFamilyIpv4, c.text, result);
        EXPECT_EQ(result, 1) << c.text;
        EXPECT_EQ(Slice(bytes, 0, 4), Hex(c.expected)) << c.text;
    }
    const char* const invalid[] = {"1.2.3",   "1.2.3.4.5", "1.2.3.256", "1.2.3.0004", "1..2.3",
                                   "1.2.3.a", "0x1.2.3.4", "::1",       "5",          ""};
    for (const char* text : invalid) {
        int result = -9;
        Parse(kAddressFamilyIpv4, text, result);
        EXPECT_EQ(result, 0) << '"' << text << '"';
    }
}

TEST(TextToAddress, UnknownFamilyLeavesTheDestinationUntouched) {
    errno = 0;
    int result = 0;
    const Bytes bytes = Parse(4, "1.2.3.4", result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(errno, EAFNOSUPPORT);
    EXPECT_EQ(bytes, Bytes(16, 0xEE));
}

TEST(ParseIpv6Address, ReportsAnInvalidTextInItsRoleAndStillReturnsBytes) {
    RecordingSink sink;
    EXPECT_EQ(ParseIpv6Address("2001::zz", AddressRole::Source, sink), Ipv6Address{});
    EXPECT_EQ(ParseIpv6Address("1:2", AddressRole::Destination, sink),
              (Ipv6Address{0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sink.messages, (std::vector<std::string>{"IPv6 ソースアドレス形式が不正です。",
                                                       "IPv6 宛先アドレス形式が不正です。"}));

    sink.messages.clear();
    EXPECT_EQ(ParseIpv6Address("::1", AddressRole::Source, sink)[15], 1);
    EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
