#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HexDump.h"

namespace {

std::string Dump(const std::vector<uint8_t>& bytes) {
    std::string text;
    FormatDump(bytes.data(), static_cast<int>(bytes.size()), text);
    return text;
}

std::vector<uint8_t> Sequence(int count) {
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    return bytes;
}

TEST(FormatDump, TwentyBytesExample) {
    const std::vector<uint8_t> bytes = {0x00, 0x01, 0x02, 0x0a, 0x30, 0x31, 0x32, 0x3d, 0x41, 0x42,
                                        0x43, 0x4f, 0x7f, 0x80, 0xff, 0x5a, 0x61, 0x62, 0x63, 0x0a};
    EXPECT_EQ(Dump(bytes),
              "0000 0001020a 3031323d 4142434f 7f80ff5a    .... 012= ABCO ...Z\r\n"
              "0010 6162630a                               abc. \r\n");
}

TEST(FormatDump, LineEndsAndPartialLines) {
    struct DumpCase {
        int length;
        const char* expected;
    };
    const DumpCase cases[] = {
        {0, "0000 "},
        {1, "0000 00                                     .\r\n"},
        {8, "0000 00010203 04050607                      .... .... \r\n"},
        {16, "0000 00010203 04050607 08090a0b 0c0d0e0f    .... .... .... ....\r\n"},
        {17,
         "0000 00010203 04050607 08090a0b 0c0d0e0f    .... .... .... ....\r\n"
         "0010 10                                     .\r\n"},
        {32,
         "0000 00010203 04050607 08090a0b 0c0d0e0f    .... .... .... ....\r\n"
         "0010 10111213 14151617 18191a1b 1c1d1e1f    .... .... .... ....\r\n"},
    };
    for (const DumpCase& c : cases)
        EXPECT_EQ(Dump(Sequence(c.length)), c.expected) << c.length;
}

TEST(FormatDump, EveryLineIs63CharactersAndTheCharacterColumnStartsAt44) {
    const std::string text = Dump(Sequence(40));
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        const std::string line = text.substr(start, end - start);
        EXPECT_EQ(line.substr(40, 4), "    ");
        if (end + 2 < text.size()) {
            EXPECT_EQ(line.size(), 63u);
        }
        start = end + 2;
    }
    EXPECT_EQ(std::string(kDumpRuler).find("\r\n---"), 49u);
    EXPECT_EQ(std::string(kDumpRuler).size(), 49 + 2 + 63 + 2u);
}

TEST(FormatDump, CharacterColumn) {
    const std::string text = Dump({0x20, 0x7e, 0x7f, 0x80, 0xff, 0x41});
    EXPECT_EQ(text.substr(44), " ~.. .A\r\n");
}

TEST(FormatDump, OffsetsAboveFFFFWidenTheOffsetField) {
    const std::string text = Dump(std::vector<uint8_t>(0x10010, 0x41));
    const std::string last = "10000 41414141 41414141 41414141 41414141    AAAA AAAA AAAA AAAA\r\n";
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
    EXPECT_NE(text.find("\r\nfff0 4141"), std::string::npos);
}

TEST(FormatDump, AppendsToTheGivenText) {
    std::string text = "head\r\n";
    const uint8_t byte = 0x61;
    FormatDump(&byte, 1, text);
    EXPECT_EQ(text.substr(0, 11), "head\r\n0000 ");
}

TEST(FrameLengthLine, Wording) {
    EXPECT_EQ(FrameLengthLine(106), "フレーム長 = 106 オクテット");
}

}  // namespace
