// Each frame of the table: the definition builds the bytes, and the bytes
// import into the same layers and build again byte for byte.
#include <gtest/gtest.h>

#include "FrameImport.h"
#include "FrameTable.h"
#include "SendTestSupport.h"

namespace {

class FrameTable : public testing::TestWithParam<TableFrame> {};

TEST_P(FrameTable, BuildsTheBytesAndImportsThemIntoTheSameLayers) {
    const TableFrame& frame = GetParam();
    ASSERT_FALSE(frame.bytes.empty()) << frame.name << ".hex holds no bytes";
    FrameDefinition def;
    ASSERT_NO_THROW(def = frame.ReadDefinition()) << frame.name << ".json";
    EXPECT_EQ(BuiltFrame(def, 0), frame.bytes);

    std::optional<FrameDefinition> imported = ImportFrame(frame.bytes);
    ASSERT_TRUE(imported);
    EXPECT_EQ(BuiltFrame(*imported, 0), frame.bytes);
    EXPECT_EQ(imported->m_networkLayer, def.m_networkLayer);
    EXPECT_EQ(imported->m_transportLayer, def.m_transportLayer);
    // Structured: nothing of the headers is left to the payload.
    EXPECT_EQ(imported->m_headers.m_payload.GetByteCount(), def.m_headers.m_payload.GetByteCount());
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameTable, testing::ValuesIn(LoadFrameTable()),
                         [](const testing::TestParamInfo<TableFrame>& frame) {
                             return TestName(frame.param);
                         });

}  // namespace
