#include <gtest/gtest.h>

#include "Archive.h"
#include "FrameDefinition.h"
#include "TestSupport.h"

namespace {

Bytes StoredBytes(const std::function<void(Archive&)>& store) {
    Archive ar;
    store(ar);
    return ar.GetStoredBytes();
}

Bytes Prefix(const Bytes& bytes, size_t count) {
    return Slice(bytes, 0, std::min(count, bytes.size()));
}

TEST(Archive, TextLengthPrefixes) {
    struct PrefixCase {
        size_t length;
        const char* prefix;
    };
    const PrefixCase cases[] = {
        {0, "00"},
        {1, "01"},
        {254, "FE"},
        {255, "FF FF 00"},
        {300, "FF 2C 01"},
        {65533, "FF FD FF"},
        {65534, "FF FF FF FE FF 00 00"},
        {65535, "FF FF FF FF FF 00 00"},
        {100000, "FF FF FF A0 86 01 00"},
    };
    for (const PrefixCase& c : cases) {
        std::string text(c.length, 'x');
        const Bytes stored = StoredBytes([&](Archive& ar) { ar.Exchange(text); });
        const Bytes prefix = Hex(c.prefix);
        EXPECT_EQ(Prefix(stored, prefix.size()), prefix) << c.length;
        EXPECT_EQ(stored.size(), prefix.size() + c.length);

        std::string loaded = "old";
        Archive reader(stored);
        reader.Exchange(loaded);
        EXPECT_EQ(loaded, text) << c.length;
        EXPECT_EQ(reader.GetLoadPosition(), stored.size());
    }
}

TEST(Archive, NumbersAreLittleEndian) {
    int count = 1000;
    int negative = -2;
    uint8_t version = 0x45;
    uint32_t address = 0xC0A8000A;  // 192.168.0.10
    const Bytes stored = StoredBytes([&](Archive& ar) {
        ar.Exchange(count);
        ar.Exchange(negative);
        ar.Exchange(version);
        ar.Exchange(address);
    });
    EXPECT_EQ(stored, Hex("E8 03 00 00 FE FF FF FF 45 0A 00 A8 C0"));

    int count2 = 0, negative2 = 0;
    uint8_t version2 = 0;
    uint32_t address2 = 0;
    Archive reader(stored);
    reader.Exchange(count2);
    reader.Exchange(negative2);
    reader.Exchange(version2);
    reader.Exchange(address2);
    EXPECT_EQ(count2, 1000);
    EXPECT_EQ(negative2, -2);
    EXPECT_EQ(version2, 0x45);
    EXPECT_EQ(address2, 0xC0A8000Au);
}

struct LoadCase {
    const char* name;
    const char* bytes;
    const char* expected;  // nullptr: the load fails
    ArchiveException::Cause cause;
};

TEST(Archive, LoadsEveryTextForm) {
    const LoadCase cases[] = {
        {"wide text", "FF FE FF 02 41 00 42 30", "Aあ", {}},
        {"wide text with a two-byte unit count", "FF FE FF FF 02 00 41 00 42 00", "AB", {}},
        {"wide text ends at its first zero unit", "FF FE FF 03 41 00 00 00 42 00", "A", {}},
        {"wide surrogate pair", "FF FE FF 02 3D D8 00 DE", "\xF0\x9F\x98\x80", {}},
        {"unpaired surrogate", "FF FE FF 01 3D D8", "?", {}},
        {"8-byte length", "FF FF FF FF FF FF FF 02 00 00 00 00 00 00 00 68 69", "hi", {}},
        {"narrow text ends at its first zero byte", "03 61 00 62", "a", {}},
        {"Shift-JIS text", "04 83 65 83 58", "テス", {}},
        {"UTF-8 text", "06 E3 83 86 E3 82 B9", "テス", {}},
        {"8-byte length above 0x7FFFFFFF", "FF FF FF FF FF FF FF 00 00 00 80 00 00 00 00", nullptr,
         ArchiveException::BadLength},
        {"4-byte length above 0x7FFFFFFF", "FF FF FF 00 00 00 80", nullptr,
         ArchiveException::BadLength},
        {"wide length above 0x7FFFFFFF", "FF FE FF FF FF FF 00 00 00 80", nullptr,
         ArchiveException::BadLength},
        {"length past the end", "05 61 62", nullptr, ArchiveException::EndOfFile},
        {"wide units past the end", "FF FE FF 02 41 00 42", nullptr, ArchiveException::EndOfFile},
        {"prefix cut short", "FF FF", nullptr, ArchiveException::EndOfFile},
        {"nothing", "", nullptr, ArchiveException::EndOfFile},
    };
    for (const LoadCase& c : cases) {
        const Bytes bytes = Hex(c.bytes);
        Archive reader(bytes);
        std::string text = "old";
        if (c.expected) {
            reader.Exchange(text);
            EXPECT_EQ(text, c.expected) << c.name;
            EXPECT_EQ(reader.GetLoadPosition(), bytes.size()) << c.name;
        } else {
            try {
                reader.Exchange(text);
                ADD_FAILURE() << c.name << " loaded";
            } catch (const ArchiveException& e) {
                EXPECT_EQ(e.GetCause(), c.cause) << c.name;
            }
            EXPECT_EQ(text, "old") << c.name;
        }
    }
}

TEST(Archive, FailureMessages) {
    EXPECT_STREQ(ArchiveException(ArchiveException::EndOfFile).what(), "Unexpected file format.");
    EXPECT_STREQ(ArchiveException(ArchiveException::BadLength).what(), "Failed to open document.");
}

TEST(Archive, StoredWideTextLoadsBack) {
    const Bytes stored = StoredBytes([](Archive& ar) { ar.StoreWideText("Aあ\xF0\x9F\x98\x80"); });
    EXPECT_EQ(stored, Hex("FF FE FF 04 41 00 42 30 3D D8 00 DE"));
    std::string text;
    Archive reader(stored);
    reader.Exchange(text);
    EXPECT_EQ(text, "Aあ\xF0\x9F\x98\x80");
}

TEST(Archive, DefaultDefinitionIs407BytesInRecordsOfKnownSizes) {
    FrameDefinition def;
    Archive ar;
    std::vector<size_t> sizes;
    size_t before = 0;
    const auto mark = [&] {
        sizes.push_back(ar.GetStoredBytes().size() - before);
        before = ar.GetStoredBytes().size();
    };
    def.SerializeSettings(ar), mark();
    CHeaders& h = def.m_headers;
    h.m_mac.Serialize(ar), mark();
    h.m_ip.Serialize(ar), mark();
    h.m_ip6.Serialize(ar), mark();
    h.m_udp.Serialize(ar), mark();
    h.m_tcp.Serialize(ar), mark();
    h.m_icmp.Serialize(ar), mark();
    h.m_igmp.Serialize(ar), mark();
    h.m_arp.Serialize(ar), mark();
    h.m_payload.Serialize(ar), mark();
    EXPECT_EQ(sizes, (std::vector<size_t>{16, 100, 56, 39, 31, 60, 10, 29, 58, 8}));

    Archive whole;
    def.Serialize(whole);
    EXPECT_EQ(whole.GetStoredBytes(), ar.GetStoredBytes());
    EXPECT_EQ(whole.GetStoredBytes().size(), 407u);
    EXPECT_EQ(Prefix(whole.GetStoredBytes(), 19),
              Hex("01 00 00 00 E8 03 00 00 00 00 00 00 00 00 00 00 02 30 30"));

    // The adapter fill does not change the sizes.
    const uint8_t hardware[] = {1, 2, 3, 4, 5, 6};
    def.m_headers.m_mac.FillFromAdapter(hardware);
    def.m_headers.m_arp.FillFromAdapter(hardware);
    def.m_headers.m_ip.m_srcAddr = 0xC0A8000A;
    Archive filled;
    def.Serialize(filled);
    EXPECT_EQ(filled.GetStoredBytes().size(), 407u);
}

TEST(Archive, EmptyTextIsOneZeroByte) {
    std::string empty;
    EXPECT_EQ(StoredBytes([&](Archive& ar) { ar.Exchange(empty); }), Hex("00"));
}

}  // namespace
