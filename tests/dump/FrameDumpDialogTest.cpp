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
