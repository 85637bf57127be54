#include <gtest/gtest.h>

#include <stdexcept>

#include "Archive.h"
#include "DefinitionExtensions.h"
#include "FrameDefinition.h"
#include "TestSupport.h"

namespace {

constexpr uint32_t kVlan = MakeExtensionTag('V', 'L', 'A', 'N');
constexpr uint32_t kOther = MakeExtensionTag('W', 'X', 'Y', 'Z');

Bytes Serialized(FrameDefinition& def) {
    Archive ar;
    def.Serialize(ar);
    return ar.GetStoredBytes();
}

// Set replaces an entry where it stands, so the written order is the order
// the entries first came in; the block follows the 407 bytes of the records
// and goes again with its last entry.
TEST(DefinitionExtensions, EntriesAreWrittenInTheirOrderAfterTheRecords) {
    FrameDefinition def;
    const Bytes records = Serialized(def);
    def.m_extensions.Set(kVlan, {0x01});
    def.m_extensions.Set(kOther, {});
    def.m_extensions.Set(kVlan, {0x2A, 0x2B});
    Bytes expected = records;
    const Bytes block =
        Hex("51 56 58 42  01 00  00 00  12 00 00 00"
            "  56 4C 41 4E 02 00 00 00 2A 2B"
            "  57 58 59 5a 00 00 00 00");
    expected.insert(expected.end(), block.begin(), block.end());
    EXPECT_EQ(Serialized(def), expected);

    ASSERT_NE(def.m_extensions.Find(kVlan), nullptr);
    EXPECT_EQ(def.m_extensions.Find(kVlan)->data, Hex("2A 2B"));
    def.m_extensions.Remove(kVlan);
    EXPECT_EQ(def.m_extensions.Find(kVlan), nullptr);
    EXPECT_EQ(def.m_extensions.GetEntries(), (std::vector<ExtensionEntry>{{kOther, {}}}));
    def.m_extensions.Remove(kOther);
    EXPECT_TRUE(def.m_extensions.IsEmpty());
    EXPECT_EQ(Serialized(def), records);
}

TEST(DefinitionExtensions, TagZeroIsRefused) {
    DefinitionExtensions extensions;
    EXPECT_THROW(extensions.Set(0, {1}), std::invalid_argument);
    EXPECT_TRUE(extensions.IsEmpty());
}

}  // namespace
