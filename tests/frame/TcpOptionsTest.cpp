// TCP options as rows of the TCP record: the bytes each builds, the data
// offset and padding around them, what is refused, and how they keep in the
// file and the text form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Archive.h"
#include "CHeaderTCP.h"
#include "DefinitionExtensions.h"
#include "DefinitionFieldSetting.h"
#include "DefinitionFile.h"
#include "DefinitionJson.h"
#include "FieldText.h"
#include "TestSupport.h"

namespace {

TcpOption Row(const char* kind, const char* value = "", const char* length = "auto") {
    return {.m_kind = kind, .m_length = length, .m_value = value};
}

Bytes BuiltFrame(FrameDefinition& def) {
    const uint8_t* frame = def.BuildFrame(0, QuietSink());
    return {frame, frame + def.GetFrameLength()};
}

FrameDefinition TcpDefinition(std::vector<TcpOption> options) {
    FrameDefinition def;
    def.m_transportLayer = Tcp;
    def.m_headers.m_tcp.m_options = std::move(options);
    return def;
}

// The bytes after the fixed 20 and the data offset, as built.
struct BuiltOptions {
    Bytes options;
    int dataOffset;
};

BuiltOptions Build(FrameDefinition& def) {
    const Bytes header = ToBytes(BuildRecord(def.m_headers.m_tcp, def));
    return {Slice(header, 20, header.size() - 20), header[12] >> 4};
}

TEST(TcpOptions, RowsBuildTheirBytesWithTheDataOffsetAndPaddingCounted) {
    struct BuildCase {
        const char* name;
        std::vector<TcpOption> rows;
        Bytes bytes;
        int dataOffset;
    };
    const BuildCase cases[] = {
        {"a Linux SYN",
         {Row("mss", "1460"), Row("sack-permitted"), Row("timestamps", "123456789 0"), Row("nop"),
          Row("wscale", "7")},
         Hex("02 04 05 b4 04 02 08 0a 07 5b cd 15 00 00 00 00 01 03 03 07"),
         10},
        {"padded with zeros",
         {Row("mss", "0x218"), Row("wscale", "2")},
         Hex("02 04 02 18 03 03 02 00"),
         7},
        {"SACK blocks",
         {Row("sack", " 2001-3001\t4001-5001 ")},
         Hex("05 12 00 00 07 d1 00 00 0b b9 00 00 0f a1 00 00 13 89 00 00"),
         10},
        {"any kind by number", {Row("30", "de ad be ef")}, Hex("1e 06 de ad be ef 00 00"), 7},
        {"a typed length", {Row("0x22", "", "4")}, Hex("22 04 00 00"), 6},
        {"end of list", {Row("end")}, Hex("00 00 00 00"), 6},
        {"40 bytes", std::vector<TcpOption>(40, Row("nop")), Bytes(40, 1), 15},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDefinition def = TcpDefinition(c.rows);
        const BuiltOptions built = Build(def);
        EXPECT_EQ(built.options, c.bytes);
        EXPECT_EQ(built.dataOffset, c.dataOffset);
        EXPECT_EQ(def.m_headers.m_tcp.GetLength(), 20 + static_cast<int>(c.bytes.size()));
        EXPECT_EQ(def.m_headers.m_tcp.CheckOptions(), "");
    }
}

// Without options the typed data offset goes out, as files written before
// options were rows always built it; with options it does when not automatic.
TEST(TcpOptions, TheTypedDataOffsetStaysWithoutOptionsOrAutomaticValue) {
    for (int typed : {5, 6, 0, 15}) {
        FrameDefinition def = TcpDefinition({});
        def.m_headers.m_tcp.m_headerLength = typed;
        EXPECT_EQ(Build(def).dataOffset, typed);
        EXPECT_TRUE(Build(def).options.empty());
    }
    FrameDefinition def = TcpDefinition({Row("mss", "1460")});
    def.m_headers.m_tcp.m_headerLength = 9;
    def.m_headers.m_tcp.m_autoHeaderLength = 0;
    EXPECT_EQ(Build(def).dataOffset, 9);
    EXPECT_EQ(Build(def).options, Hex("02 04 05 b4"));
}

TEST(TcpOptions, RowsThatCannotBeBuiltAreRefusedByTheirNumber) {
    const std::string value =
        "値が種別に合いません (mss は 0-65535、wscale は 0-255、timestamps "
        "は 2 つの数値、sack は「左端-右端」の並び、ほかの名前は空)。";
    const std::string kind =
        "種別には名前 (mss, wscale, sack-permitted, sack, timestamps, nop, "
        "end) か 0 から 255 の数値を指定してください。";
    const std::string data = "データは 1 バイト 2 文字の 16 進数 (0-9, a-f) で指定してください。";
    const std::string length = "長さには auto か 0 から 255 の数値を指定してください。";
    const std::string reach = "長さがオプションの終わりを越えます。";
    const std::string tooLong = "オプションが TCP ヘッダに入る 40 バイトを超えます。";
    const std::vector<std::pair<std::vector<TcpOption>, std::string>> cases = {
        {{Row("MSS", "1460")}, "1 行目: " + kind},
        {{Row("nop"), Row("256")}, "2 行目: " + kind},
        {{Row("mss", "65536")}, "1 行目: " + value},
        {{Row("mss", "-1")}, "1 行目: " + value},
        {{Row("mss", "1460 1")}, "1 行目: " + value},
        {{Row("wscale", "")}, "1 行目: " + value},
        {{Row("timestamps", "1")}, "1 行目: " + value},
        {{Row("sack", "1-")}, "1 行目: " + value},
        {{Row("sack", "1+2")}, "1 行目: " + value},
        {{Row("sack-permitted", "0")}, "1 行目: " + value},
        {{Row("30", "0g")}, "1 行目: " + data},
        {{Row("30", "012")}, "1 行目: " + data},
        {{Row("30", "", "auto4")}, "1 行目: " + length},
        {{Row("30", "", "256")}, "1 行目: " + length},
        {{Row("30", "", "5"), Row("nop")}, "1 行目: " + reach},
        {{Row("nop"), Row("30", "", "4")}, "2 行目: " + reach},
        {std::vector<TcpOption>(11, Row("mss", "1460")), "11 行目: " + tooLong},
        {{Row("30", std::string(80, 'a').c_str())}, "1 行目: " + tooLong},
        {std::vector<TcpOption>(41, Row("end")), "41 行目: " + tooLong},
    };
    for (const auto& [rows, message] : cases) {
        SCOPED_TRACE(message);
        FrameDefinition def = TcpDefinition(rows);
        EXPECT_EQ(def.m_headers.m_tcp.CheckOptions(), "TCP オプションの " + message);
        // Built anyway, the rows before the fault go out and the fault is told.
        RecordingSink sink;
        BuildRecord(def.m_headers.m_tcp, def, 0, -1, sink);
        EXPECT_EQ(sink.messages, std::vector<std::string>{"TCP オプションの " + message});
        EXPECT_LE(def.m_headers.m_tcp.GetLength(), 60);
    }
}

TEST(TcpOptions, TheTextFormAndSetRefuseOptionsThatCannotBeBuilt) {
    const std::string json = R"({"transport": "tcp", "tcp": {"options": [{"kind": "nop"},
        {"kind": "mss", "value": "x"}]}})";
    FrameDefinition def;
    try {
        ReadDefinitionJson({reinterpret_cast<const uint8_t*>(json.data()), json.size()}, def);
        ADD_FAILURE() << "read";
    } catch (const TextFormError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("tcp.options: TCP オプションの 2 行目: 値が", 0), 0u)
            << e.what();
    }
    const std::vector<std::string> assignments = {R"(tcp.options=[{"kind": "30", "value": "zz"}])"};
    try {
        SetDefinitionFields(def, assignments);
        ADD_FAILURE() << "set";
    } catch (const TextFormError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("tcp.options: TCP オプションの 1 行目: データは", 0),
                  0u)
            << e.what();
    }
    EXPECT_TRUE(def.m_headers.m_tcp.m_options.empty());
}

// Options, their typed values and the automatic flag keep through the file
// and the text form; a file without them is what it always was.
TEST(TcpOptions, KeepThroughTheFileAndTheTextForm) {
    FrameDefinition def = TcpDefinition({Row("mss", "1460"), Row("30", "0102", "3"), Row("end")});
    def.m_headers.m_tcp.m_autoHeaderLength = 0;
    def.m_headers.m_tcp.m_headerLength = 8;
    const Bytes built = BuiltFrame(def);

    std::vector<uint8_t> file = DefinitionBytes(def);
    FrameDefinition fromFile;
    Archive ar(file);
    fromFile.Serialize(ar);
    const std::string json = DefinitionToJson(def);
    FrameDefinition fromJson;
    ReadDefinitionJson({reinterpret_cast<const uint8_t*>(json.data()), json.size()}, fromJson);
    for (FrameDefinition* loaded : {&fromFile, &fromJson}) {
        const CHeaderTCP& tcp = loaded->m_headers.m_tcp;
        ASSERT_EQ(tcp.m_options.size(), 3u);
        EXPECT_EQ(tcp.m_options[1].m_kind, "30");
        EXPECT_EQ(tcp.m_options[1].m_length, "3");
        EXPECT_EQ(tcp.m_options[1].m_value, "0102");
        EXPECT_EQ(tcp.m_autoHeaderLength, 0);
        EXPECT_EQ(BuiltFrame(*loaded), built);
    }

    FrameDefinition plain;
    plain.m_headers.m_tcp.m_headerLength = 6;
    std::vector<uint8_t> plainFile = DefinitionBytes(plain);
    FrameDefinition before;
    Archive plainArchive(plainFile);
    before.Serialize(plainArchive);
    EXPECT_TRUE(before.m_extensions.GetEntries().empty());
    EXPECT_EQ(DefinitionBytes(before), plainFile);
}

// An entry written when it held only the ECN flags reads with no options and
// the automatic data offset, which leaves the typed one alone.
TEST(TcpOptions, AnEntryWrittenBeforeOptionsStillLoads) {
    DefinitionExtensions extensions;
    extensions.Set(CHeaderTCP::kExtensionTag, Hex("01 00 00 00  00 00 00 00  01 00 00 00"));
    CHeaders headers;
    headers.LoadExtensions(extensions);
    EXPECT_EQ(headers.m_tcp.m_flagCwr, 1);
    EXPECT_EQ(headers.m_tcp.m_flagEce, 0);
    EXPECT_EQ(headers.m_tcp.m_flagAe, 1);
    EXPECT_TRUE(headers.m_tcp.m_options.empty());
    EXPECT_EQ(headers.m_tcp.m_autoHeaderLength, 1);
}

}  // namespace
