// The rate of a definition: its text both ways, and the setting that holds
// it in the extension block and the text form.
#include "TransmitRate.h"

#include <gtest/gtest.h>

#include <string_view>

#include "Archive.h"
#include "DefinitionFieldSetting.h"
#include "DefinitionJson.h"
#include "FieldText.h"
#include "FrameDefinition.h"
#include "TestSupport.h"

namespace {

using Unit = TransmitRate::Unit;

Bytes Serialized(FrameDefinition& def) {
    Archive ar;
    def.Serialize(ar);
    return ar.GetStoredBytes();
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(TransmitRate, ReadsEachUnitAndWritesItBack) {
    struct Case {
        const char* text;
        double value;
        Unit unit;
        const char* written;
    };
    const Case cases[] = {
        {"10000", 10000, Unit::Frames, "10000"},         {"10000fps", 10000, Unit::Frames, "10000"},
        {"0.5 FPS", 0.5, Unit::Frames, "0.5"},           {"500bit", 500, Unit::Bits, "500bit"},
        {"10kbit", 10, Unit::Kilobits, "10kbit"},        {"10Mbit", 10, Unit::Megabits, "10Mbit"},
        {"10mbit", 10, Unit::Megabits, "10Mbit"},  // tc's spelling: no millibits here
        {" 1.5 Gbit ", 1.5, Unit::Gigabits, "1.5Gbit"},  {"25%", 25, Unit::PercentOfLink, "25%"},
        {"100%", 100, Unit::PercentOfLink, "100%"},      {"0.001", 0.001, Unit::Frames, "0.001"},
        {"1000000000", 1e9, Unit::Frames, "1000000000"},
    };
    for (const Case& c : cases) {
        const std::optional<TransmitRate> rate = TransmitRate::FromText(c.text);
        ASSERT_TRUE(rate) << c.text;
        EXPECT_EQ(*rate, (TransmitRate{c.value, c.unit})) << c.text;
        EXPECT_EQ(rate->Text(), c.written) << c.text;
        EXPECT_EQ(TransmitRate::FromText(rate->Text()), rate) << c.text;
    }
    EXPECT_DOUBLE_EQ(TransmitRate::FromText("1.5Gbit")->BitsPerSecond(), 1.5e9);
    EXPECT_DOUBLE_EQ(TransmitRate::FromText("10kbit")->BitsPerSecond(), 1e4);
    EXPECT_TRUE(TransmitRate::FromText("10kbit")->CountsBits());
    EXPECT_FALSE(TransmitRate::FromText("25%")->CountsBits());
}

TEST(TransmitRate, RefusesWhatIsNoRate) {
    for (const char* text :
         {"",     "0",         "0Mbit",  "-5",   "-1Mbit",     "+5",       "fast",
          "10Mb", "10 Mbit/s", "10Tbit", "10%%", "1e6",        "0x10",     "inf",
          "nan",  ".",         "1.2.3",  "101%", "1000000001", "1001Gbit", "0.0009"}) {
        EXPECT_FALSE(TransmitRate::FromText(text)) << text;
    }
}

// Nothing written for a definition without a rate; one with a rate keeps it
// in its entry, through the file and the text form alike.
TEST(RateSetting, GoesInItsEntryOnlyWhenSet) {
    FrameDefinition def;
    const Bytes plain = Serialized(def);
    EXPECT_EQ(plain.size(), 407u);
    def.m_rate.m_burst = 1;
    def.m_rate.m_wireOverhead = 0;
    EXPECT_EQ(Serialized(def), plain);

    def.m_rate.m_rate = "10Mbit";
    def.m_rate.m_burst = 8;
    def.m_rate.m_wireOverhead = 1;
    const Bytes bytes = Serialized(def);
    Bytes expected = plain;
    const Bytes block =
        Hex("51 56 58 42 01 00 00 00 17 00 00 00"
            "  52 41 54 45 0f 00 00 00  06 31 30 4d 62 69 74  08 00 00 00  01 00 00 00");
    expected.insert(expected.end(), block.begin(), block.end());
    EXPECT_EQ(bytes, expected);

    FrameDefinition loaded;
    Archive in(bytes);
    loaded.Serialize(in);
    EXPECT_EQ(loaded.m_rate.m_rate, "10Mbit");
    EXPECT_EQ(loaded.m_rate.m_burst, 8);
    EXPECT_EQ(loaded.m_rate.m_wireOverhead, 1);
    EXPECT_TRUE(loaded.m_extensions.GetEntries().empty());

    const std::string json = DefinitionToJson(def);
    EXPECT_NE(json.find("\"rate\": \"10Mbit\",\n  \"burst\": 8,\n  \"wireOverhead\": true"),
              std::string::npos)
        << json;
    FrameDefinition read;
    ReadDefinitionJson(AsBytes(json), read);
    EXPECT_EQ(Serialized(read), bytes);
}

TEST(RateSetting, SetTakesARateAndRefusesWhatCannotPace) {
    FrameDefinition def;
    const std::string paced[] = {"rate=25%", "burst=4"};
    SetDefinitionFields(def, paced);
    EXPECT_EQ(def.m_rate.m_rate, "25%");
    EXPECT_EQ(def.m_rate.m_burst, 4);
    const std::string byInterval[] = {"rate="};
    SetDefinitionFields(def, byInterval);
    EXPECT_FALSE(def.m_rate.IsPaced());

    struct Case {
        const char* assignment;
        const char* says;
    };
    const Case refused[] = {
        {"rate=0", "rate: expected a rate such as 10000"},
        {"rate=10Mbps", "rate: expected a rate such as 10000"},
        {"burst=0", "burst: expected 1 or more frames"},
    };
    for (const Case& c : refused) {
        const std::string assignments[] = {c.assignment};
        try {
            SetDefinitionFields(def, assignments);
            ADD_FAILURE() << c.assignment << " was taken";
        } catch (const TextFormError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(def.m_rate.m_burst, 4) << "a refused assignment changes nothing";
    EXPECT_THROW(ReadDefinitionJson(AsBytes(R"({"rate": "fast"})"), def), TextFormError);
}

}  // namespace
