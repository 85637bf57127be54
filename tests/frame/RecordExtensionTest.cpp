// Fields a record keeps beyond its part of the file: in the extension
// block's entry of the record, in the text form among the record's fields,
// and rows of fields in both.
#include <gtest/gtest.h>

#include "Archive.h"
#include "ArchiveFields.h"
#include "DefinitionFieldSetting.h"
#include "DefinitionJson.h"
#include "FieldText.h"
#include "FieldTexts.h"
#include "FieldVisitor.h"
#include "FrameDefinition.h"
#include "RowList.h"
#include "TestSupport.h"

namespace {

constexpr uint32_t kTcpTag = CHeaderTCP::kExtensionTag;
constexpr uint32_t kOtherTag = MakeExtensionTag('Z', 'Z', 'Z', 'Z');

Bytes Serialized(FrameDefinition& def) {
    Archive ar;
    def.Serialize(ar);
    return ar.GetStoredBytes();
}

FrameDefinition Loaded(const Bytes& bytes) {
    FrameDefinition def;
    Archive ar(bytes);
    def.Serialize(ar);
    return def;
}

// The default definition's bytes with a block holding one entry of tag.
Bytes WithEntry(uint32_t tag, const Bytes& data) {
    FrameDefinition def;
    Bytes bytes = Serialized(def);
    const auto add32 = [&bytes](size_t value) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    const Bytes header = Hex("51 56 58 42 01 00 00 00");
    bytes.insert(bytes.end(), header.begin(), header.end());
    add32(8 + data.size());
    add32(tag);
    add32(data.size());
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

std::span<const uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(RecordExtension, IsWrittenOnlyWhenItsFieldsDifferFromANewRecords) {
    FrameDefinition def;
    const Bytes plain = Serialized(def);
    def.m_headers.m_tcp.m_flagEce = 1;
    def.m_extensions.Set(kOtherTag, {0x07});
    const Bytes bytes = Serialized(def);
    // The record's entry first (CWR 0, ECE 1, AE 0, no options, automatic
    // data offset), then the others.
    Bytes expected = plain;
    const Bytes block =
        Hex("51 56 58 42 01 00 00 00 25 00 00 00"
            "  54 43 50 58 14 00 00 00  00 00 00 00 01 00 00 00 00 00 00 00"
            "  00 00 00 00 01 00 00 00"
            "  5a 5a 5a 5a 01 00 00 00 07");
    expected.insert(expected.end(), block.begin(), block.end());
    EXPECT_EQ(bytes, expected);

    FrameDefinition loaded = Loaded(bytes);
    EXPECT_EQ(loaded.m_headers.m_tcp.m_flagEce, 1);
    // The record holds its entry; the definition keeps only the others.
    EXPECT_EQ(loaded.m_extensions.GetEntries(), (std::vector<ExtensionEntry>{{kOtherTag, {0x07}}}));
    EXPECT_EQ(Serialized(loaded), bytes);

    loaded.m_headers.m_tcp.m_flagEce = 0;
    loaded.m_extensions.Remove(kOtherTag);
    EXPECT_EQ(Serialized(loaded), plain);
}

TEST(RecordExtension, AnEntryWrittenBeforeLaterFieldsLoadsThemAsNew) {
    FrameDefinition loaded = Loaded(WithEntry(kTcpTag, Hex("01 00 00 00")));  // CWR only
    EXPECT_EQ(loaded.m_headers.m_tcp.m_flagCwr, 1);
    EXPECT_EQ(loaded.m_headers.m_tcp.m_flagEce, 0);
    EXPECT_EQ(loaded.m_headers.m_tcp.m_flagAe, 0);
}

TEST(RecordExtension, AnEntryCutInsideAFieldIsRefusedByName) {
    const Bytes bytes = WithEntry(kTcpTag, Hex("01 00"));
    try {
        Loaded(bytes);
        FAIL() << "loaded";
    } catch (const ExtensionBlockException& e) {
        EXPECT_STREQ(e.what(), "the extension block's entry 'TCPX' does not read.");
    }
}

TEST(RecordExtension, TheTextFormWritesTheFieldsInTheRecordAndRefusesTheEntry) {
    FrameDefinition def;
    def.m_headers.m_tcp.m_flagCwr = 1;
    const std::string json = DefinitionToJson(def);
    EXPECT_NE(json.find("\"flagCwr\": true"), std::string::npos);
    EXPECT_EQ(json.find("\"tag\""), std::string::npos);
    FrameDefinition read;
    ReadDefinitionJson(AsBytes(json), read);
    EXPECT_EQ(Serialized(read), Serialized(def));

    const std::string entry = R"({"extensions": [{"tag": "TCPX", "data": "01000000"}]})";
    EXPECT_THROW(ReadDefinitionJson(AsBytes(entry), read), TextFormError);

    const std::string assignments[] = {"tcp.flagAe=true"};
    SetDefinitionFields(read, assignments);
    EXPECT_EQ(read.m_headers.m_tcp.m_flagAe, 1);
}

struct Option {
    std::string kind = "nop";
    int length = 0;
    uint32_t address = 0;

    void DescribeFields(FieldVisitor& fields) {
        fields.Text("kind", kind);
        fields.Integer("length", length);
        fields.Ipv4Address("address", address);
    }
    bool operator==(const Option&) const = default;
};

TEST(Rows, GoThroughTheFileTheTextFormAndCellTexts) {
    std::vector<Option> options{{"mss", 4, 0xc6336401}, {"eol", 1, 0}};
    RowsOf<Option> rows(options);

    Archive out;
    ArchiveFields stored(out);
    stored.Rows("options", rows);
    std::vector<Option> fromFile;
    RowsOf<Option> fileRows(fromFile);
    Archive in(out.GetStoredBytes());
    ArchiveFields loaded(in);
    loaded.Rows("options", fileRows);
    EXPECT_EQ(fromFile, options);

    const std::string json = RowsJsonText(rows);
    EXPECT_EQ(json,
              R"([{"kind":"mss","length":4,"address":"198.51.100.1"},)"
              R"({"kind":"eol","length":1,"address":"0.0.0.0"}])");
    std::vector<Option> fromJson{{"x", 9, 9}, {}, {}};
    RowsOf<Option> jsonRows(fromJson);
    ReadRowsJson(json, jsonRows);
    EXPECT_EQ(fromJson, options);

    EXPECT_EQ(RowTexts(rows, 0), (std::vector<std::string>{"mss", "4", "198.51.100.1"}));
    EXPECT_EQ(DefaultRowTexts(rows), (std::vector<std::string>{"nop", "0", "0.0.0.0"}));
    size_t column = 0;
    const std::vector<std::string> texts{"ts", "10", "203.0.113.9"};
    SetRowTexts(rows, 1, texts, column);
    EXPECT_EQ(options[1], (Option{"ts", 10, 0xcb007109}));
}

TEST(Rows, RefuseWhatTheirFieldsRefuseAndCountsTheBytesCannotHold) {
    std::vector<Option> options(1);
    RowsOf<Option> rows(options);
    const std::pair<const char*, const char*> refusals[] = {
        {R"({"kind": "mss"})", "expected an array of objects"},
        {R"([{"kind": 1}])", "[0].kind: expected a string"},
        {R"([{}, {"size": 1}])", "[1].size: unknown key"},
    };
    for (const auto& [text, reason] : refusals) {
        try {
            ReadRowsJson(text, rows);
            ADD_FAILURE() << text;
        } catch (const TextFormError& e) {
            EXPECT_TRUE(std::string(e.what()).find(reason) != std::string::npos)
                << text << ": " << e.what();
        }
    }
    size_t column = 0;
    const std::vector<std::string> texts{"ts", "ten", "0.0.0.0"};
    EXPECT_THROW(SetRowTexts(rows, 0, texts, column), TextFormError);
    EXPECT_EQ(column, 1u);

    // A count of rows larger than the bytes left cannot be rows.
    const Bytes tooMany = Hex("ff ff ff ff 00");
    Archive in(tooMany);
    ArchiveFields loaded(in);
    EXPECT_THROW(loaded.Rows("options", rows), ArchiveException);
}

}  // namespace
