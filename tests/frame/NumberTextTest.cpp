#include <gtest/gtest.h>

#include "NumberText.h"

#include <optional>

namespace {

struct NumberCase {
    const char* text;
    int base;
    uint32_t expected;
};

TEST(ParseNumber, ReadsTextsAsStrtoulWould) {
    const NumberCase cases[] = {
        {"0x1F", 0, 31},
        {"0X1f", 0, 31},
        {"010", 0, 8},
        {"08", 0, 0},
        {"  42", 0, 42},
        {"\t\n42", 0, 42},
        {"12abc", 0, 12},
        {"", 0, 0},
        {"abc", 0, 0},
        {"-1", 0, 4294967295u},
        {"+7", 0, 7},
        {"99999999999", 0, 4294967295u},
        {"4294967295", 0, 4294967295u},
        {"4294967296", 0, 4294967295u},
        {"-99999999999", 0, 4294967295u},
        {"0x", 0, 0},
        {"ff", 16, 255},
        {"0xff", 16, 255},
        {"g", 16, 0},
        {"FF", 16, 255},
        {"1g", 16, 1},
        {"0a", 16, 10},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(ParseNumber(c.text, c.base), c.expected) << '"' << c.text << "\" base " << c.base;
    }
}

TEST(ParseNumber, MinusOneCutToAnOctetIs255) {
    EXPECT_EQ(static_cast<uint8_t>(ParseNumber("-1", 0)), 255);
}

// What ParseNumber reads whole, and nothing for a text it would read in part.
TEST(ParseWholeNumber, TakesOnlyTextsThatAreNumbersWithinTheLimit) {
    const struct {
        const char* text;
        std::optional<uint32_t> expected;
    } cases[] = {
        {"4095", 4095},
        {" 0x0fff ", 4095},
        {"07777", 4095},
        {"0", 0},
        {"4096", {}},
        {"0x1000", {}},
        {"", {}},
        {"0x", {}},
        {"12abc", {}},
        {"-1", {}},
        {"08", {}},
        {"1 2", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseWholeNumber(c.text, 4095), c.expected) << '"' << c.text << '"';
}

}  // namespace
