// Each frame of the table, sent on the pair, arrives as built.
#include <gtest/gtest.h>

#include "FrameTable.h"
#include "NetworkNamespace.h"
#include "SendTestSupport.h"
#include "SendWorker.h"

namespace {

TEST(FrameTableSendTest, EachFrameArrivesAsBuilt) {
    QV_REQUIRE_PRIVATE_NETWORK();
    for (const TableFrame& frame : LoadFrameTable()) {
        SCOPED_TRACE(frame.name);
        FrameDefinition def = frame.ReadDefinition();
        // From the address the capture keeps.
        def.m_headers.m_mac.m_srcAddr = {"02", "51", "56", "00", "00", "01"};
        Bytes expected = frame.bytes;
        std::copy(std::begin(kTestSource), std::end(kTestSource), expected.begin() + 6);
        ASSERT_EQ(BuiltFrame(def, 0), expected);

        FrameCapture capture(kCaptureDevice);
        ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
        SendWorker worker;
        RecordingSink sink;
        ASSERT_TRUE(worker.Start(def, kSendDevice, sink));
        ASSERT_TRUE(worker.Wait());
        const std::vector<Bytes>& arrived = capture.Collect(1);
        ASSERT_EQ(arrived.size(), 1u);
        EXPECT_EQ(arrived[0], expected);
    }
}

}  // namespace
