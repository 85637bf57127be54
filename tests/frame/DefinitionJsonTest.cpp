#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "Archive.h"
#include "DefinitionFieldSetting.h"
#include "DefinitionFields.h"
#include "DefinitionFile.h"
#include "DefinitionJson.h"
#include "FieldText.h"
#include "FrameDefinition.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;

Bytes Saved(FrameDefinition& def) {
    Archive ar;
    def.Serialize(ar);
    return ar.GetStoredBytes();
}

Bytes Joined(Bytes bytes, const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return bytes;
}

Bytes TextBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The default definition's bytes with its last text, the payload's empty data
// (one zero byte), replaced by textBytes.
Bytes WithPayloadData(const Bytes& textBytes) {
    FrameDefinition def;
    Bytes bytes = Saved(def);
    bytes.pop_back();
    return Joined(bytes, textBytes);
}

// A definition whose fields are changed by change, as a .qvf.
Bytes Changed(const std::function<void(FrameDefinition&)>& change) {
    FrameDefinition def;
    change(def);
    return Saved(def);
}

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const std::string& path, std::string_view text) {
    WriteBytes(path, TextBytes(text));
}

class TextFormFiles : public testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("qv-json-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

private:
    fs::path m_dir;
};

struct RoundTripCase {
    const char* name;
    Bytes file;
    // Whether the model keeps the file as it is; otherwise it keeps what
    // opening and saving the .qvf gives, and so must the text form.
    bool keptAsIs;
};

std::vector<RoundTripCase> RoundTripCases() {
    std::vector<RoundTripCase> cases = {
        {"default", Changed([](FrameDefinition&) {}), true},
        {"layer choices outside the known ones", Changed([](FrameDefinition& def) {
             def.m_networkLayer = 7;
             def.m_transportLayer = -1;
         }),
         true},
        {"settings at the ends of their range", Changed([](FrameDefinition& def) {
             def.m_frameCount = INT_MIN;
             def.m_intervalMs = INT_MAX;
         }),
         true},
        // 123 is '{' 00 00 00: a .qvf, however it starts.
        {"frame count 123", Changed([](FrameDefinition& def) { def.m_frameCount = 123; }), true},
        {"texts that are not numbers", Changed([](FrameDefinition& def) {
             def.m_headers.m_ip.m_ttl = "sixty-four";
             def.m_headers.m_udp.m_srcPort = "";
             def.m_headers.m_payload.m_data = "\"quoted\\\"\n\t";
             def.m_headers.m_ip6.m_srcAddr = "テスト";
         }),
         true},
        {"flags other than 0 and 1", Changed([](FrameDefinition& def) {
             def.m_headers.m_ip.m_autoChecksum = 2;
             def.m_headers.m_tcp.m_flagSyn = -1;
             def.m_headers.m_payload.m_dataEntry = 7;
             def.m_headers.m_mac.m_format = 5;
         }),
         true},
        {"octet texts that are no two digits", Changed([](FrameDefinition& def) {
             def.m_headers.m_mac.m_srcAddr = {"0", "1", "zz", "abc", "", ":"};
             def.m_headers.m_mac.m_dstAddr = {"FF", "ee", "0A", "b0", "00", "7f"};
             def.m_headers.m_arp.m_senderMac = {"00", "00", "00", "00", "00", "0x1"};
         }),
         true},
        {"bytes and addresses at their ends", Changed([](FrameDefinition& def) {
             def.m_headers.m_ip.m_version = 255;
             def.m_headers.m_ip.m_srcAddr = 0xFFFFFFFF;
             def.m_headers.m_ip.m_dstAddr = 0xC6336401;
             def.m_headers.m_ip.m_srcIncrement = INT_MIN;
             def.m_headers.m_igmp.m_groupAddr = 0xE0000001;
         }),
         true},
        {"unknown extension entries", Changed([](FrameDefinition& def) {
             def.m_extensions.Set(MakeExtensionTag('V', 'L', 'A', 'N'), {0x2A, 0x2B});
             def.m_extensions.Set(0x04030201, {});
             def.m_extensions.Set(MakeExtensionTag(' ', '"', '\\', '~'), {0x00, 0xFF});
         }),
         true},
        // Taken as Shift-JIS and kept as UTF-8, as the window saves it.
        {"Shift-JIS text", WithPayloadData(Hex("04 83 65 83 58")), false},
        // Written by other tools; kept as UTF-8, as the window saves it.
        {"wide text", WithPayloadData(Hex("FF FE FF 03 41 00 42 30 3D D8")), false},
        {"text cut at a zero", WithPayloadData(Hex("03 41 00 42")), false},
        {"length in a longer form than needed", WithPayloadData(Hex("FF 02 00 41 42")), false},
        {"bytes after the payload that are no block", WithPayloadData(Hex("00 01 02 03")), false},
    };
    for (const auto& seed : fs::directory_iterator(QV_DEFINITION_SEEDS)) {
        static std::vector<std::string> names;
        names.push_back("seed " + seed.path().filename().string());
        cases.push_back({names.back().c_str(), ReadBytes(seed.path().string()), true});
    }
    return cases;
}

TEST_F(TextFormFiles, QvfToJsonToQvfGivesTheSameBytes) {
    for (const RoundTripCase& c : RoundTripCases()) {
        SCOPED_TRACE(c.name);
        const std::string qvf = PathOf("in.qvf");
        const std::string json = PathOf("text.json");
        const std::string back = PathOf("back.qvf");
        WriteBytes(qvf, c.file);
        ASSERT_TRUE(ConvertDefinition(qvf, json).ok);
        const FileResult converted = ConvertDefinition(json, back);
        ASSERT_TRUE(converted.ok) << converted.message;

        FrameDefinition opened;
        ASSERT_TRUE(LoadDefinitionFile(qvf, opened).ok);
        EXPECT_EQ(ReadBytes(back), Saved(opened));
        EXPECT_EQ(ReadBytes(back) == c.file, c.keptAsIs);
        // Writing the text form again gives the same text.
        FrameDefinition fromText;
        ASSERT_TRUE(LoadDefinitionFile(json, fromText).ok);
        EXPECT_EQ(DefinitionToJson(fromText), DefinitionToJson(opened));
    }
}

// Every byte of a definition that uses every field changed in turn: whatever
// still loads whole comes back from its text form the same, so no field is
// missing from the text form, nor read into another's place.
TEST(TextForm, EveryFieldOfTheFileReachesTheText) {
    const Bytes original = Changed([](FrameDefinition& def) {
        def.m_extensions.Set(MakeExtensionTag('V', 'L', 'A', 'N'), {0x2A});
    });
    int loaded = 0;
    for (size_t at = 0; at < original.size(); ++at) {
        Bytes changed = original;
        changed[at] ^= 0x01;
        FrameDefinition def;
        Archive in(changed);
        try {
            def.Serialize(in);
        } catch (const std::exception&) {
            continue;
        }
        ++loaded;
        const std::string text = DefinitionToJson(def);
        FrameDefinition fromText;
        ReadDefinitionJson(TextBytes(text), fromText);
        ASSERT_EQ(Saved(fromText), Saved(def)) << "byte " << at << "\n" << text;
    }
    EXPECT_GT(loaded, static_cast<int>(original.size()) * 3 / 4);
}

TEST(TextForm, WritesTheUsualNotations) {
    FrameDefinition def;
    def.m_headers.m_ip.m_srcAddr = 0xC6336401;
    def.m_headers.m_ip.m_autoChecksum = 2;
    def.m_networkLayer = 7;
    def.m_headers.m_mac.m_srcAddr = {"00", "00", "5E", "00", "53", "zz"};
    def.m_extensions.Set(MakeExtensionTag('V', 'L', 'A', 'N'), {0x2A, 0x2B});
    def.m_extensions.Set(0x04030201, {});
    const std::string text = DefinitionToJson(def);
    for (const char* expected :
         {R"("frameCount": 1,)", R"("network": 7,)", R"("transport": "udp",)",
          R"("srcAddr": "198.51.100.1",)", R"("autoChecksum": 2,)", R"("autoLength": true,)",
          R"("dstAddr": "ff:ff:ff:ff:ff:ff",)", R"("srcAddr": [
      "00",)",
          R"("tag": "VLAN",)", R"("data": "2a2b")", R"("tag": 67305985,)"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST(TextForm, MissingKeysTakeTheDefaultsAndOtherFormsAreRead) {
    FrameDefinition def;
    def.m_frameCount = 5;
    def.m_headers.m_ip.m_ttl = "1";
    def.m_extensions.Set(MakeExtensionTag('V', 'L', 'A', 'N'), {0x2A});
    ReadDefinitionJson(TextBytes("\xEF\xBB\xBF \n{\"ip\": {\"srcAddr\": \"198.18.0.1\", "
                                 "\"autoChecksum\": 2, \"autoLength\": 0},"
                                 " \"mac\": {\"dstAddr\": [\"1\", \"2\", \"3\", \"4\", \"5\", "
                                 "\"6\"], \"srcAddr\": \"a:b:c:d:e:f\"},"
                                 " \"transport\": 4, \"network\": \"arp\"}"),
                       def);

    FrameDefinition expected;
    expected.m_headers.m_ip.m_srcAddr = 0xC6120001;
    expected.m_headers.m_ip.m_autoChecksum = 2;
    expected.m_headers.m_ip.m_autoLength = 0;
    expected.m_headers.m_mac.m_dstAddr = {"1", "2", "3", "4", "5", "6"};
    expected.m_headers.m_mac.m_srcAddr = {"a", "b", "c", "d", "e", "f"};
    expected.m_transportLayer = Raw;
    expected.m_networkLayer = Arp;
    EXPECT_EQ(Saved(def), Saved(expected));
}

struct RefusedCase {
    const char* document;
    const char* message;
};

TEST(TextForm, RefusesWithTheKeyAndTheReasonAndChangesNothing) {
    const RefusedCase cases[] = {
        {R"({"ip": {"srcAdr": "198.51.100.1"}})",
         "ip.srcAdr: unknown key; did you mean ip.srcAddr?"},
        {R"({"frameCont": 1})", "frameCont: unknown key; did you mean frameCount?"},
        {R"({"ipv4": {}})", "ipv4: unknown key; did you mean ip or ip6?"},
        {R"({"ip": {"autoChecksum": "yes"}})",
         "ip.autoChecksum: expected true, false or an integer"},
        {R"({"ip": {"version": 256}})", "ip.version: Please enter an integer between 0 and 255."},
        {R"({"ip": {"version": -1}})", "ip.version: Please enter an integer between 0 and 255."},
        {R"({"frameCount": 2147483648})",
         "frameCount: Please enter an integer between -2147483648 and 2147483647."},
        {R"({"frameCount": 18446744073709551615})",
         "frameCount: Please enter an integer between -2147483648 and 2147483647."},
        {R"({"intervalMs": 1.5})", "intervalMs: expected an integer"},
        {R"({"intervalMs": "1000"})", "intervalMs: expected an integer"},
        {R"({"tcp": {"flagSyn": null}})", "tcp.flagSyn: expected true, false or an integer"},
        {R"({"ip6": {"srcAddr": 5}})", "ip6.srcAddr: expected a string"},
        {R"({"ip": {"srcAddr": "198.51.100.256"}})",
         "ip.srcAddr: expected an IPv4 address such as 198.51.100.1"},
        {R"({"ip": {"srcAddr": "198.51.100"}})",
         "ip.srcAddr: expected an IPv4 address such as 198.51.100.1"},
        {R"({"arp": {"targetIp": 3325256705}})",
         "arp.targetIp: expected an IPv4 address such as 198.51.100.1"},
        {R"({"mac": {"srcAddr": "00:11:22"}})",
         "mac.srcAddr: expected 6 octet texts separated by colons, or an array of 6 strings"},
        {R"({"mac": {"llcSnap": ["aa", "aa", "03", "00", "00", "00", "08", 0]}})",
         "mac.llcSnap: expected 8 octet texts separated by colons, or an array of 8 strings"},
        {R"({"network": "ipx"})", "network: expected ipv4, ipv6, arp, other or an integer"},
        {R"({"transport": true})", "transport: expected udp, tcp, icmp, igmp, raw or an integer"},
        {R"({"ip": []})", "ip: expected an object"},
        {R"([])", "the document is not a JSON object"},
        {R"({"frameCount": 1, "frameCount": 2})", "frameCount: the key appears twice"},
        {R"({"ip": {"ttl": [[[["64"]]]]}})", "the document nests deeper than a definition does"},
        {R"({"payload": {"length": "300000"}})",
         "payload.length: ペイロード長が大きすぎます。フレームが262144オクテットを超えないよう、"
         "0から262102の範囲で指定してください。"},
        {R"({"extensions": {}})", "extensions: expected an array"},
        {R"({"extensions": [{"data": "2a"}]})", "extensions[0].tag: missing"},
        {R"({"extensions": [{"tag": "VLAN", "size": 1}]})",
         "extensions[0].size: unknown key; did you mean extensions[0].tag or extensions[0].data?"},
        {R"({"extensions": [{"tag": "VLAN"}, {"tag": 1312902230}]})",
         "extensions[1].tag: the entry appears twice"},
        {R"({"extensions": [{"tag": 0}]})",
         "extensions[0].tag: expected four printable characters or a number from 1 to 4294967295"},
        {R"({"extensions": [{"tag": "VLA"}]})",
         "extensions[0].tag: expected four printable characters or a number from 1 to 4294967295"},
        {R"({"extensions": [{"tag": "VLAN", "data": "2a2"}]})",
         "extensions[0].data: expected hexadecimal digits, two per byte"},
        {R"({"extensions": [{"tag": "VLAN", "data": "2g"}]})",
         "extensions[0].data: expected hexadecimal digits, two per byte"},
        {R"({"frameCount": 1)",
         "syntax error while parsing object - unexpected end of input; expected '}'"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.document);
        FrameDefinition def;
        def.m_frameCount = 9;
        def.m_headers.m_ip.m_ttl = "1";
        const Bytes before = Saved(def);
        try {
            ReadDefinitionJson(TextBytes(c.document), def);
            ADD_FAILURE() << "taken";
        } catch (const TextFormError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(Saved(def), before);
    }
}

struct SetCase {
    std::vector<std::string> assignments;
    std::function<void(FrameDefinition&)> expected;
};

TEST(SetDefinitionFields, ChangesFieldsByTheirDottedKeys) {
    const SetCase cases[] = {
        {{"ip.srcAddr=198.18.0.1", "udp.srcIncrement=1", "frameCount=1000", "network=ipv6"},
         [](FrameDefinition& def) {
             def.m_headers.m_ip.m_srcAddr = 0xC6120001;
             def.m_headers.m_udp.m_srcIncrement = 1;
             def.m_frameCount = 1000;
             def.m_networkLayer = Ipv6;
         }},
        {{"transport=7", "intervalMs=-1", "ip.version=15"},
         [](FrameDefinition& def) {
             def.m_transportLayer = 7;
             def.m_intervalMs = -1;
             def.m_headers.m_ip.m_version = 15;
         }},
        {{"ip.autoChecksum=false", "tcp.flagSyn=true", "udp.autoLength=2"},
         [](FrameDefinition& def) {
             def.m_headers.m_ip.m_autoChecksum = 0;
             def.m_headers.m_tcp.m_flagSyn = 1;
             def.m_headers.m_udp.m_autoLength = 2;
         }},
        {{"mac.srcAddr=00:00:5e:00:53:1", "ip6.srcAddr=2001:db8::1", "ip.ttl=", "ip.tos=a=b"},
         [](FrameDefinition& def) {
             def.m_headers.m_mac.m_srcAddr = {"00", "00", "5e", "00", "53", "1"};
             def.m_headers.m_ip6.m_srcAddr = "2001:db8::1";
             def.m_headers.m_ip.m_ttl = "";
             def.m_headers.m_ip.m_tos = "a=b";
         }},
        {{"payload.dataEntry=true", "payload.data=00 11 22"},
         [](FrameDefinition& def) {
             def.m_headers.m_payload.m_dataEntry = 1;
             def.m_headers.m_payload.m_data = "00 11 22";
         }},
        {{"frameCount=1", "frameCount=2"}, [](FrameDefinition& def) { def.m_frameCount = 2; }},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.assignments.front());
        FrameDefinition def;
        SetDefinitionFields(def, c.assignments);
        FrameDefinition expected;
        c.expected(expected);
        EXPECT_EQ(Saved(def), Saved(expected));
    }
}

TEST(SetDefinitionFields, RefusesWithTheKeyAndChangesNothing) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"ip.srcAdr=198.18.0.1"}, "ip.srcAdr: unknown key; did you mean ip.srcAddr?"},
        {{"frameCount=5", "ipv6.srcAddr=2001:db8::1"},
         "ipv6.srcAddr: unknown key; did you mean ip6.srcAddr?"},
        {{"udp.srcincrement=1"}, "udp.srcincrement: unknown key; did you mean udp.srcIncrement?"},
        {{"extensions=1"}, "extensions: unknown key; did you mean "},
        {{"frameCount"}, "frameCount: expected KEY=VALUE"},
        {{"frameCount=abc"}, "frameCount: Please enter an integer."},
        {{"frameCount= 1"}, "frameCount: Please enter an integer."},
        {{"frameCount=4294967296"},
         "frameCount: Please enter an integer between -2147483648 and 2147483647."},
        {{"ip.version=256"}, "ip.version: Please enter an integer between 0 and 255."},
        {{"ip.autoChecksum=yes"}, "ip.autoChecksum: expected true, false or an integer"},
        {{"ip.srcAddr=198.18.0"}, "ip.srcAddr: expected an IPv4 address such as 198.51.100.1"},
        {{"mac.srcAddr=00:11"},
         "mac.srcAddr: expected 6 octet texts separated by colons, or an array of 6 strings"},
        {{"network=ipv5"}, "network: expected ipv4, ipv6, arp, other or an integer"},
        {{"ip.ttl=\xff"}, "ip.ttl: expected UTF-8 text"},
        {{"payload.length=-1"}, "payload.length: 数値を指定してください。"},
        {{"payload.dataEntry=1", "payload.data=0g"},
         "payload.data: 16進数文字(0-9,a-f)以外の文字が指定されています。"},
    };
    for (const auto& [assignments, message] : cases) {
        SCOPED_TRACE(assignments.back());
        FrameDefinition def;
        def.m_headers.m_ip.m_ttl = "1";
        const Bytes before = Saved(def);
        try {
            SetDefinitionFields(def, assignments);
            ADD_FAILURE() << "taken";
        } catch (const TextFormError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
        EXPECT_EQ(Saved(def), before);
    }
}

// The key table of docs/definition-json.md lists the records' keys in file
// order, so the page cannot drift from the code.
TEST(TextForm, TheDocumentedKeysAreTheKeys) {
    std::ifstream page(QV_DEFINITION_JSON_DOC);
    ASSERT_TRUE(page);
    std::vector<std::string> documented = SettingKeys();
    std::string record;
    for (std::string line; std::getline(page, line);) {
        // | `ip` | `srcAddr` | ..., or | | `srcAddr` | ... within the record above.
        std::smatch row;
        if (!std::regex_search(line, row, std::regex(R"(^\| (`(\w+)`)? *\| `(\w+)` \|)")))
            continue;
        if (row[2].matched)
            record = row[2];
        documented.push_back(record + '.' + row[3].str());
    }
    EXPECT_EQ(documented, AllFieldKeys());
}

TEST_F(TextFormFiles, EveryReaderOfADefinitionTakesTheTextForm) {
    FrameDefinition written;
    written.m_frameCount = 42;
    const std::string json = PathOf("saved.json");
    ASSERT_TRUE(SaveDefinitionFile(json, written).ok);
    EXPECT_EQ(ReadBytes(json).front(), '{');

    // Chosen by content: the name does not matter.
    const std::string misnamed = PathOf("text.qvf");
    fs::copy_file(json, misnamed);
    FrameDefinition def;
    bool settingsShown = false;
    ASSERT_TRUE(LoadDefinitionFile(misnamed, def, [&] { settingsShown = true; }).ok);
    EXPECT_EQ(def.m_frameCount, 42);
    EXPECT_TRUE(settingsShown);

    const std::string upper = PathOf("SAVED.JSON");
    ASSERT_TRUE(SaveDefinitionFile(upper, written).ok);
    EXPECT_EQ(ReadBytes(upper), ReadBytes(json));
}

TEST_F(TextFormFiles, ARefusedTextFormNamesTheFileAndChangesNothing) {
    const std::string path = PathOf("bad.json");
    WriteText(path, R"({"ip": {"srcAddr": "198.51.100.300"}})");
    FrameDefinition def;
    def.m_frameCount = 9;
    const Bytes before = Saved(def);
    const FileResult result = LoadDefinitionFile(path, def);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.partial);
    EXPECT_EQ(result.message, path + ": ip.srcAddr: expected an IPv4 address such as 198.51.100.1");
    EXPECT_EQ(Saved(def), before);

    // '{' that is no JSON: a .qvf unless the name says JSON.
    WriteText(path, "{ 1");
    EXPECT_NE(LoadDefinitionFile(path, def).message.find(
                  path + ": parse error at line 1, column 3: syntax error"),
              std::string::npos);
    const std::string qvf = PathOf("bad.qvf");
    WriteText(qvf, "{ 1");
    EXPECT_EQ(LoadDefinitionFile(qvf, def).message, "Unexpected file format.");
}

TEST_F(TextFormFiles, ConvertWritesNothingWhenTheInputFails) {
    const std::string output = PathOf("out.json");
    EXPECT_FALSE(ConvertDefinition(PathOf("missing.qvf"), output).ok);
    EXPECT_FALSE(fs::exists(output));
}

}  // namespace
