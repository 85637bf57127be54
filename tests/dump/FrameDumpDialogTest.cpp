#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "CFrameDump.h"
#include "Controls.h"
#include "FixedPitchFont.h"
#include "FrameDefinition.h"
#include "HexDump.h"
#include "MessageSink.h"
#include "SendTestSupport.h"

namespace {

TEST(CFrameDump, ShowsTheLengthTheRulerAndTheDumpOfFrameZero) {
    FrameDefinition def;
    def.m_headers.m_ip.m_srcAddr = 0xC0000201;  // 192.0.2.1
    def.m_headers.m_ip.m_srcIncrement = 1;      // stepped fields show their starting value
    CFrameDump dialog(def, StandardErrorSink(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), "フレーム表示");
    EXPECT_EQ(dialog.GetLengthLine(), "フレーム長 = 106 オクテット");
    EXPECT_EQ(dialog.GetRuler(), QString::fromLatin1(kDumpRuler));

    std::string expected;
    FrameDefinition first = def;
    FormatDump(first.BuildFrame(0, StandardErrorSink()), first.GetFrameLength(), expected);
    EXPECT_EQ(dialog.GetDump(), QString::fromStdString(expected));
    EXPECT_TRUE(FindControl<QPlainTextEdit>(dialog, 1129)->isReadOnly());
    EXPECT_EQ(FindControl<QPlainTextEdit>(dialog, 1129)->font(), FixedPitchFont());
    EXPECT_EQ(FindControl<QPlainTextEdit>(dialog, 1130)->font(), FixedPitchFont());
}

// Frame 0 as a run sends it, varied fields included; a row the layers no
// longer hold leaves the frame as built, with the row's refusal told.
TEST(CFrameDump, ShowsFrameZeroWithItsVariationsOrWhyNot) {
    FrameDefinition def = MakeTestDefinition(1, 0);
    VariationRow ttl;
    ttl.layer = "ip";
    ttl.field = "ttl";
    ttl.first = "10";
    VariationRow mac;
    mac.first = "02:51:56:00:00:07";
    def.m_variations.rows = {ttl, mac};
    FrameDefinition typed = def;
    typed.m_variations.rows.clear();
    typed.m_headers.m_ip.m_ttl = "10";
    typed.m_headers.m_mac.m_srcAddr[5] = "07";
    const auto dumpOf = [](const Bytes& frame) {
        std::string dump;
        FormatDump(frame.data(), static_cast<int>(frame.size()), dump);
        return QString::fromStdString(dump);
    };

    RecordingSink sink;
    {
        CFrameDump dialog(def, sink, nullptr);
        EXPECT_EQ(dialog.GetDump(), dumpOf(BuiltFrame(typed, 0)));
        EXPECT_EQ(sink.messages, std::vector<std::string>{});
    }

    def.m_networkLayer = Arp;
    FrameDefinition unvaried = def;
    unvaried.m_variations.rows.clear();
    CFrameDump dialog(def, sink, nullptr);
    EXPECT_EQ(dialog.GetDump(), dumpOf(BuiltFrame(unvaried, 0)));
    EXPECT_EQ(sink.messages, std::vector<std::string>{
                                 "変化 1 行目のフィールド ip.ttl は選んだレイヤにありません。"});
}

TEST(CFrameDump, EmptyDumpAndOkCloses) {
    FrameDefinition def;
    def.m_networkLayer = Other;
    def.m_headers.m_payload.m_length = "0";
    def.m_headers.m_payload.ConvertToBytes();
    def.m_headers.m_mac.m_format = Ieee8023;
    def.m_headers.m_mac.m_tagged = 1;
    CFrameDump dialog(def, StandardErrorSink(), nullptr);
    EXPECT_EQ(dialog.GetLengthLine(), "フレーム長 = 26 オクテット");
    dialog.show();
    QTest::mouseClick(FindControl<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
