#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Archive.h"
#include "DefinitionFile.h"
#include "FrameDefinition.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Pieces of extension blocks, laid out as docs/definition-file.md says.
constexpr const char* kBlockMagic = "51 56 58 42";
constexpr const char* kVersion1 = "01 00 00 00";                  // and the reserved field
constexpr const char* kVlanEntry = "56 4C 41 4E 01 00 00 00 2A";  // 'VLAN', one byte

Bytes Joined(Bytes bytes, std::initializer_list<const char*> hexPieces) {
    for (const char* piece : hexPieces) {
        const Bytes more = Hex(piece);
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
    return bytes;
}

class DefinitionFileTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("qv-definition-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const char* name) const { return (m_dir / name).string(); }

    static void WriteBytes(const std::string& path, const Bytes& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static Bytes Serialized(FrameDefinition& def) {
        Archive ar;
        def.Serialize(ar);
        return ar.GetStoredBytes();
    }

    fs::path m_dir;
};

// Every field of every record away from its default.
void ChangeEveryField(FrameDefinition& d) {
    d.m_frameCount = 0, d.m_intervalMs = 25, d.m_networkLayer = Ipv6, d.m_transportLayer = Raw;
    CHeaders& h = d.m_headers;
    CHeaderMac& mac = h.m_mac;
    mac.m_srcAddr = {"01", "02", "03", "04", "05", "06"},
    mac.m_dstAddr = {"a1", "a2", "a3", "a4", "a5", "a6"};
    mac.m_autoType = 0, mac.m_autoLength = 0, mac.m_type = "0x88b5", mac.m_length = "77";
    mac.m_llcSnap = {"aa", "aa", "03", "00", "00", "0c", "20", "00"};
    mac.m_priority = 7, mac.m_cfi = 1, mac.m_tagged = 1, mac.m_vlanId = "4094",
    mac.m_format = Ieee8023;
    CHeaderIP& ip = h.m_ip;
    ip.m_version = 6, ip.m_headerLength = 15, ip.m_tos = "1", ip.m_identification = "2",
    ip.m_fragment = "3";
    ip.m_ttl = "4", ip.m_checksum = "5", ip.m_autoChecksum = 0, ip.m_totalLength = "6",
    ip.m_autoLength = 0;
    ip.m_protocol = "7", ip.m_autoProtocol = 0, ip.m_srcAddr = 0xC0A8000A, ip.m_srcIncrement = -3;
    ip.m_dstAddr = 0x0A000001, ip.m_dstIncrement = 9;
    CHeaderIP6& ip6 = h.m_ip6;
    ip6.m_version = "5", ip6.m_trafficClass = "9", ip6.m_flowLabel = "10",
    ip6.m_payloadLength = "11";
    ip6.m_autoLength = 0, ip6.m_nextHeader = "59", ip6.m_autoNextHeader = 0, ip6.m_hopLimit = "1";
    ip6.m_srcAddr = "fe80::1", ip6.m_dstAddr = "ff02::1";
    CHeaderUDP& udp = h.m_udp;
    udp.m_srcPort = "53", udp.m_srcIncrement = 1, udp.m_dstPort = "54", udp.m_dstIncrement = -1;
    udp.m_length = "12", udp.m_autoLength = 0, udp.m_checksum = "13", udp.m_autoChecksum = 0;
    CHeaderTCP& tcp = h.m_tcp;
    tcp.m_srcPort = "80", tcp.m_srcIncrement = 2, tcp.m_dstPort = "81", tcp.m_dstIncrement = -2;
    tcp.m_seqNumber = "100", tcp.m_ackNumber = "200", tcp.m_headerLength = 8, tcp.m_flagUrg = 1;
    tcp.m_flagAck = 0, tcp.m_flagPsh = 1, tcp.m_flagRst = 1, tcp.m_flagSyn = 1, tcp.m_flagFin = 1;
    tcp.m_window = "300", tcp.m_urgentPointer = "400", tcp.m_checksum = "500",
    tcp.m_autoChecksum = 0;
    CHeaderICMP& icmp = h.m_icmp;
    icmp.m_type = "0", icmp.m_code = "1", icmp.m_checksum = "2", icmp.m_autoChecksum = 0;
    CHeaderIGMP& igmp = h.m_igmp;
    igmp.m_igmpVersion = 1, igmp.m_v1Version = "2", igmp.m_v1Type = "3", igmp.m_v1Unused = "4";
    igmp.m_v2Type = "0x16", igmp.m_v2MaxRespTime = "5", igmp.m_checksum = "6",
    igmp.m_autoChecksum = 0;
    igmp.m_groupAddr = 0xE0000001;
    CHeaderARP& arp = h.m_arp;
    arp.m_hardwareType = "6", arp.m_protocolType = "0x86dd", arp.m_hardwareAddrLength = "8";
    arp.m_protocolAddrLength = "16", arp.m_operation = "2",
    arp.m_senderMac = {"0A", "0B", "0C", "0D", "0E", "0F"};
    arp.m_targetMac = {"1a", "1b", "1c", "1d", "1e", "1f"}, arp.m_senderIp = 1, arp.m_targetIp = 2;
    CPayload& payload = h.m_payload;
    payload.m_length = "5", payload.m_dataEntry = 1, payload.m_data = "日本語 de ad";
}

TEST_F(DefinitionFileTest, SavedDefinitionLoadsBackField) {
    FrameDefinition saved;
    ChangeEveryField(saved);
    const std::string path = PathOf("all.qvf");
    ASSERT_TRUE(SaveDefinitionFile(path, saved).ok);

    FrameDefinition loaded;
    const FileResult result = LoadDefinitionFile(path, loaded);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(Serialized(loaded), Serialized(saved));
    EXPECT_EQ(Serialized(loaded), ReadBytes(path));
    EXPECT_NE(Serialized(loaded), Serialized(*std::make_unique<FrameDefinition>()));
    // The payload was converted on loading (its faulty text stops at the first bad character).
    EXPECT_EQ(loaded.m_headers.m_payload.GetByteCount(), 0);
}

TEST_F(DefinitionFileTest, LoadedPayloadBytesAreRebuilt) {
    FrameDefinition saved;
    saved.m_headers.m_payload.m_dataEntry = 1;
    saved.m_headers.m_payload.m_data = "01 02 0";
    const std::string path = PathOf("payload.qvf");
    ASSERT_TRUE(SaveDefinitionFile(path, saved).ok);
    FrameDefinition loaded;
    ASSERT_TRUE(LoadDefinitionFile(path, loaded).ok);
    EXPECT_EQ(ToBytes(loaded.m_headers.m_payload.m_bytes), Hex("01 02"));
}

TEST_F(DefinitionFileTest, ShortFileKeepsWhatWasRead) {
    FrameDefinition source;
    ChangeEveryField(source);
    const Bytes full = Serialized(source);

    // Cut after 6 bytes: only the frame count is read.
    const std::string path = PathOf("short.qvf");
    WriteBytes(path, Slice(full, 0, 6));
    FrameDefinition def;
    bool settingsLoaded = false;
    FileResult result = LoadDefinitionFile(path, def, [&] { settingsLoaded = true; });
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.partial);
    EXPECT_EQ(result.message, "Unexpected file format.");
    EXPECT_EQ(def.m_frameCount, 0);
    EXPECT_EQ(def.m_intervalMs, 1000);
    EXPECT_FALSE(settingsLoaded);

    // Cut inside the IPv4 record's third field: the settings, the Ethernet record and two IPv4
    // fields are read.
    Archive leading;
    source.SerializeSettings(leading);
    source.m_headers.m_mac.Serialize(leading);
    WriteBytes(path, Slice(full, 0, leading.GetStoredBytes().size() + 3));
    FrameDefinition partial;
    result = LoadDefinitionFile(path, partial, [&] { settingsLoaded = true; });
    EXPECT_EQ(result.message, "Unexpected file format.");
    EXPECT_TRUE(settingsLoaded);
    EXPECT_EQ(partial.m_transportLayer, Raw);
    EXPECT_EQ(partial.m_headers.m_mac.m_vlanId, "4094");
    EXPECT_EQ(partial.m_headers.m_ip.m_headerLength, 15);
    EXPECT_EQ(partial.m_headers.m_ip.m_tos, "0x0");
    EXPECT_EQ(partial.m_headers.m_udp.m_srcPort, "1024");
}

TEST_F(DefinitionFileTest, ImpossibleTextLengthFailsToOpen) {
    Bytes bytes = Hex("01 00 00 00 02 00 00 00 01 00 00 00 01 00 00 00");
    const Bytes hugeText = Hex("FF FF FF FF FF FF FF 00 00 00 80 00 00 00 00");
    bytes.insert(bytes.end(), hugeText.begin(), hugeText.end());
    const std::string path = PathOf("huge.qvf");
    WriteBytes(path, bytes);
    FrameDefinition def;
    const FileResult result = LoadDefinitionFile(path, def);
    EXPECT_EQ(result.message, "Failed to open document.");
    EXPECT_EQ(def.m_intervalMs, 2);
    EXPECT_EQ(def.m_networkLayer, Ipv6);
}

TEST_F(DefinitionFileTest, BytesAfterThePayloadAreIgnoredAndOddLayersLoad) {
    FrameDefinition source;
    source.m_networkLayer = 7;
    Bytes bytes = Serialized(source);
    const Bytes expected = bytes;
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0x01});
    const std::string path = PathOf("trailing.qvf");
    WriteBytes(path, bytes);
    FrameDefinition def;
    EXPECT_TRUE(LoadDefinitionFile(path, def).ok);
    EXPECT_EQ(def.m_networkLayer, 7);
    EXPECT_EQ(Serialized(def), expected);
}

// Each file is loaded over a definition holding an entry of its own, which a
// file without a block must not leave behind. Other bytes after the payload
// record are dropped, as they always were.
TEST_F(DefinitionFileTest, FilesSaveAsTheyWereRead) {
    FrameDefinition changed;
    ChangeEveryField(changed);
    const Bytes defaults = Serialized(*std::make_unique<FrameDefinition>());
    ASSERT_EQ(defaults.size(), 407u);
    const Bytes unknownEntries =
        Joined(defaults, {kBlockMagic, kVersion1, "11 00 00 00", "5A 5A 5A 5A 00 00 00 00",
                          kVlanEntry});  // an empty entry first
    struct Case {
        std::string name;
        Bytes file;
        Bytes saved;
    };
    std::vector<Case> cases = {
        {"default", defaults, defaults},
        {"every field changed", Serialized(changed), Serialized(changed)},
        {"unknown entries", unknownEntries, unknownEntries},
        {"reserved field", Joined(defaults, {kBlockMagic, "01 00 34 12 09 00 00 00", kVlanEntry}),
         Joined(defaults, {kBlockMagic, kVersion1, "09 00 00 00", kVlanEntry})},
        {"no magic word", Joined(defaults, {"51 56 58 41 01 00 00 00"}), defaults},
        {"start of the magic word", Joined(defaults, {"51 56 58"}), defaults},
    };
    for (const fs::directory_entry& seed : fs::directory_iterator(QV_DEFINITION_SEEDS)) {
        const Bytes bytes = ReadBytes(seed.path().string());
        cases.push_back({seed.path().filename().string(), bytes, bytes});
    }
    const std::string path = PathOf("read.qvf");
    const std::string saved = PathOf("saved.qvf");
    for (const Case& c : cases) {
        WriteBytes(path, c.file);
        FrameDefinition def;
        def.m_extensions.Set(MakeExtensionTag('O', 'L', 'D', '!'), {7});
        const FileResult result = LoadDefinitionFile(path, def);
        ASSERT_TRUE(result.ok) << c.name << ": " << result.message;
        ASSERT_TRUE(SaveDefinitionFile(saved, def).ok);
        EXPECT_EQ(ReadBytes(saved), c.saved) << c.name;
    }
}

// Nothing changes, neither the records before the block nor the settings the
// window would be shown.
TEST_F(DefinitionFileTest, DamagedExtensionBlockIsRefusedWithItsReason) {
    const Bytes records = Serialized(*std::make_unique<FrameDefinition>());
    const std::string cutShort = "the extension block is cut short.";
    const std::string bytesAfter = "the file goes on past the end of the extension block.";
    const std::string entryPastEnd = "an entry runs past the end of the extension block.";
    struct Case {
        const char* name;
        std::initializer_list<const char*> block;
        std::string reason;
    };
    const Case cases[] = {
        {"magic word only", {kBlockMagic}, cutShort},
        {"header cut short", {kBlockMagic, "01 00 00 00 09 00"}, cutShort},
        {"entry header cut short",
         {kBlockMagic, kVersion1, "09 00 00 00", "56 4C 41 4E 01"},
         cutShort},
        {"entry data cut short",
         {kBlockMagic, kVersion1, "0A 00 00 00", "56 4C 41 4E 02 00 00 00 2A"},
         cutShort},
        {"length too big", {kBlockMagic, kVersion1, "0A 00 00 00", kVlanEntry}, cutShort},
        {"length too small", {kBlockMagic, kVersion1, "08 00 00 00", kVlanEntry}, bytesAfter},
        {"bytes after the block",
         {kBlockMagic, kVersion1, "09 00 00 00", kVlanEntry, "00"},
         bytesAfter},
        {"entry data past the block's end",
         {kBlockMagic, kVersion1, "09 00 00 00", "56 4C 41 4E 02 00 00 00 2A"},
         entryPastEnd},
        {"entry header past the block's end",
         {kBlockMagic, kVersion1, "04 00 00 00", "56 4C 41 4E"},
         entryPastEnd},
        {"repeated tag",
         {kBlockMagic, kVersion1, "12 00 00 00", kVlanEntry, kVlanEntry},
         "the extension block holds the entry 'VLAN' twice."},
        {"repeated unprintable tag",
         {kBlockMagic, kVersion1, "10 00 00 00", "01 02 03 04 00 00 00 00",
          "01 02 03 04 00 00 00 00"},
         "the extension block holds the entry 01 02 03 04 twice."},
        {"tag 0",
         {kBlockMagic, kVersion1, "08 00 00 00", "00 00 00 00 00 00 00 00"},
         "the extension block holds an entry of tag 0."},
        {"unknown version",
         {kBlockMagic, "02 00 00 00 09 00 00 00", kVlanEntry},
         "the extension block is of an unknown version (2)."},
    };
    const std::string path = PathOf("damaged.qvf");
    for (const Case& c : cases) {
        WriteBytes(path, Joined(records, c.block));
        FrameDefinition def;
        ChangeEveryField(def);
        def.m_extensions.Set(MakeExtensionTag('O', 'L', 'D', '!'), {7});
        const Bytes before = Serialized(def);
        bool settingsLoaded = false;
        const FileResult result = LoadDefinitionFile(path, def, [&] { settingsLoaded = true; });
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_FALSE(result.partial) << c.name;
        EXPECT_EQ(result.message, path + ": " + c.reason) << c.name;
        EXPECT_EQ(Serialized(def), before) << c.name;
        EXPECT_FALSE(settingsLoaded) << c.name;
    }
}

TEST_F(DefinitionFileTest, OpenFailuresNameTheFile) {
    FrameDefinition def;
    const std::string missing = PathOf("missing.qvf");
    const FileResult notFound = LoadDefinitionFile(missing, def);
    EXPECT_EQ(notFound.message, missing + " was not found.");
    EXPECT_FALSE(notFound.partial);
    EXPECT_EQ(LoadDefinitionFile(m_dir.string(), def).message,
              "Access to " + m_dir.string() + " was denied.");
    EXPECT_EQ(Serialized(def), Serialized(*std::make_unique<FrameDefinition>()));
}

TEST_F(DefinitionFileTest, SaveReplacesAtomicallyAndKeepsPermissions) {
    const std::string path = PathOf("keep.qvf");
    FrameDefinition first;
    ASSERT_TRUE(SaveDefinitionFile(path, first).ok);
    chmod(path.c_str(), 0640);
    FrameDefinition second;
    ChangeEveryField(second);
    ASSERT_TRUE(SaveDefinitionFile(path, second).ok);
    EXPECT_EQ(ReadBytes(path), Serialized(second));
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator{}), 1)
        << "temporary file left";
}

TEST_F(DefinitionFileTest, FailedSaveLeavesThePreviousFileIntact) {
    // Replaced by a rename, and rewritten in place for the sake of a hard link.
    for (const bool linked : {false, true}) {
        const std::string path = PathOf("previous.qvf");
        const std::string alias = PathOf("alias.qvf");
        FrameDefinition first;
        ASSERT_TRUE(SaveDefinitionFile(path, first).ok);
        if (linked) {
            ASSERT_EQ(link(path.c_str(), alias.c_str()), 0);
        }
        const Bytes before = ReadBytes(path);

        // A file size limit between the old and the new size makes the write fail, for root
        // too.
        FrameDefinition second;
        ChangeEveryField(second);
        const rlim_t between = before.size() + 2;
        ASSERT_GT(Serialized(second).size(), between);
        rlimit original{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = original;
        limited.rlim_cur = between;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const FileResult result = SaveDefinitionFile(path, second);
        setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, previousHandler);

        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, "Failed to save document.\n" + path + ": File too large")
            << linked;
        EXPECT_EQ(ReadBytes(path), before) << linked;
        if (linked) {
            EXPECT_EQ(ReadBytes(alias), before);
            ASSERT_EQ(unlink(alias.c_str()), 0);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator{}), 1)
            << "temporary file left";
    }

    FrameDefinition second;
    const std::string nowhere = PathOf("no-such-folder/x.qvf");
    EXPECT_EQ(SaveDefinitionFile(nowhere, second).message, nowhere + " was not found.");
}

// A file of what holds no frame definition: the load is refused, with its
// reason, at once, and the definition in memory stays as it was.
TEST_F(DefinitionFileTest, WhatHoldsNoDefinitionIsRefusedAtOnce) {
    const std::string empty = PathOf("empty.qvf");
    WriteBytes(empty, {});
    const std::string fifo = PathOf("fifo.qvf");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {empty, "Unexpected file format."},
        {fifo, fifo + " is not a regular file."},
        {"/dev/zero", "/dev/zero is not a regular file."},
        {m_dir.string(), "Access to " + m_dir.string() + " was denied."},
    };
    for (const Case& c : cases) {
        FrameDefinition def;
        ChangeEveryField(def);
        const Bytes before = Serialized(def);
        bool settingsLoaded = false;
        alarm(10);  // a FIFO without writer would block for ever
        const FileResult result = LoadDefinitionFile(c.path, def, [&] { settingsLoaded = true; });
        alarm(0);
        EXPECT_FALSE(result.ok) << c.path;
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(Serialized(def), before) << c.path;
        EXPECT_FALSE(settingsLoaded) << c.path;
    }
}

// Nothing past what a definition can hold is read: a huge file whose start is
// a definition loads, and a text claiming more bytes than that ends the load
// before anything is set aside for it.
TEST_F(DefinitionFileTest, NothingPastTheLargestDefinitionIsRead) {
    FrameDefinition saved;
    ChangeEveryField(saved);
    const Bytes definition = Serialized(saved);
    const std::string path = PathOf("huge.qvf");
    WriteBytes(path, definition);
    ASSERT_EQ(truncate(path.c_str(), off_t{3} << 30), 0);  // 3 GB, sparse
    FrameDefinition loaded;
    const FileResult result = LoadDefinitionFile(path, loaded);
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(Serialized(loaded), definition);

    Bytes claim = Slice(definition, 0, 16);
    const Bytes longText = Hex("FF FF FF F0 FF FF 7F");  // 0x7FFFFFF0 bytes
    claim.insert(claim.end(), longText.begin(), longText.end());
    WriteBytes(path, claim);
    ASSERT_EQ(truncate(path.c_str(), off_t{1} << 30), 0);
    EXPECT_EQ(LoadDefinitionFile(path, loaded).message, "Unexpected file format.");
}

TEST_F(DefinitionFileTest, PayloadBeyondTheLargestFrameIsRefused) {
    const std::string path = PathOf("payload.qvf");
    // 262102 bytes fit behind the default IPv4/UDP headers.
    for (const char* length : {"262103", "666000000", "2147483647"}) {
        FrameDefinition saved;
        saved.m_headers.m_payload.m_length = length;
        ASSERT_TRUE(SaveDefinitionFile(path, saved).ok);
        FrameDefinition loaded;
        const FileResult result = LoadDefinitionFile(path, loaded);
        EXPECT_FALSE(result.ok) << length;
        EXPECT_TRUE(result.partial);
        EXPECT_EQ(result.message, CPayload::GetConvertMessage(CPayload::LengthTooLarge, 262102));
        EXPECT_EQ(loaded.m_headers.m_payload.GetByteCount(), 0);
    }
    FrameDefinition typed;
    typed.m_headers.m_payload.m_dataEntry = 1;
    typed.m_headers.m_payload.m_data = std::string(2 * 262103, '0');
    ASSERT_TRUE(SaveDefinitionFile(path, typed).ok);
    FrameDefinition typedLoaded;
    const FileResult typedResult = LoadDefinitionFile(path, typedLoaded);
    EXPECT_FALSE(typedResult.ok);
    EXPECT_EQ(typedResult.message, CPayload::GetConvertMessage(CPayload::DataTooLong, 262102));
    FrameDefinition largest;
    largest.m_headers.m_payload.m_length = "262102";
    ASSERT_TRUE(SaveDefinitionFile(path, largest).ok);
    FrameDefinition loaded;
    EXPECT_TRUE(LoadDefinitionFile(path, loaded).ok);
    EXPECT_EQ(loaded.m_headers.m_payload.GetByteCount(), 262102);
}

TEST_F(DefinitionFileTest, SaveRefusesWhatIsNoRegularFile) {
    const std::string fifo = PathOf("fifo.qvf");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    FrameDefinition def;
    const FileResult result = SaveDefinitionFile(fifo, def);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, fifo + " is not a regular file.");
    struct stat info {};
    ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator{}), 1);
}

// A hard link sees what was saved under the other name; a symbolic link stays
// a link, and one that dangles gets the file it names.
TEST_F(DefinitionFileTest, SaveKeepsLinksWorking) {
    FrameDefinition first;
    FrameDefinition second;
    ChangeEveryField(second);

    const std::string path = PathOf("linked.qvf");
    const std::string alias = PathOf("alias.qvf");
    ASSERT_TRUE(SaveDefinitionFile(path, first).ok);
    ASSERT_EQ(chmod(path.c_str(), 0604), 0);
    ASSERT_EQ(link(path.c_str(), alias.c_str()), 0);
    ASSERT_TRUE(SaveDefinitionFile(path, second).ok);
    EXPECT_EQ(ReadBytes(alias), Serialized(second));
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_nlink, 2u);
    EXPECT_EQ(info.st_mode & 07777, 0604u);

    const std::string dangling = PathOf("dangling.qvf");
    ASSERT_EQ(symlink("made.qvf", dangling.c_str()), 0);
    ASSERT_TRUE(SaveDefinitionFile(dangling, second).ok);
    EXPECT_EQ(ReadBytes(PathOf("made.qvf")), Serialized(second));
    ASSERT_EQ(lstat(dangling.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator{}), 4)
        << "temporary file left";
}

// Root may write anything, so the refusals are checked as an ordinary user:
// run as root, the saves happen in a child that has become "nobody".
TEST_F(DefinitionFileTest, SaveRefusesWhatTheUserCouldNotWrite) {
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    const uid_t user = root ? kNobody : geteuid();
    ASSERT_EQ(chmod(m_dir.c_str(), 0777), 0);
    FrameDefinition first;
    FrameDefinition second;
    ChangeEveryField(second);

    struct Case {
        const char* name;
        mode_t mode;
        bool ownedByUser;
        bool saved;
    };
    std::vector<Case> cases = {{"readonly.qvf", 0444, true, false}};
    if (root) {
        cases.push_back({"others.qvf", 0644, false, false});
        cases.push_back({"shared.qvf", 0666, false, true});  // owner kept, in place
    }
    for (const Case& c : cases) {
        const std::string path = PathOf(c.name);
        ASSERT_TRUE(SaveDefinitionFile(path, first).ok);
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        if (c.ownedByUser) {
            ASSERT_EQ(chown(path.c_str(), user, static_cast<gid_t>(-1)), 0);
        }
    }

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (root && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(100);
        int failures = 0;
        for (size_t i = 0; i < cases.size(); ++i) {
            const std::string path = PathOf(cases[i].name);
            const FileResult result = SaveDefinitionFile(path, second);
            const bool expected =
                cases[i].saved ? result.ok : result.message == "Access to " + path + " was denied.";
            if (!expected)
                failures |= 1 << i;
        }
        _exit(failures);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "bit i: case i went otherwise (100: no user switch)";

    for (const Case& c : cases) {
        const std::string path = PathOf(c.name);
        EXPECT_EQ(ReadBytes(path), c.saved ? Serialized(second) : Serialized(first)) << c.name;
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode) << c.name;
        EXPECT_EQ(info.st_uid, c.ownedByUser ? user : geteuid()) << c.name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator{}),
              static_cast<long>(cases.size()))
        << "temporary file left";
}

}  // namespace
