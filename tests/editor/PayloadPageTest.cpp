// The payload page: generated or typed bytes, converted only when the sheet
// is confirmed.
#include <QCheckBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "FixedPitchFont.h"
#include "MessageBoxAnswerer.h"
#include "SheetDriver.h"
#include "resource.h"

namespace {

class PayloadPageTest : public SheetDriver {
protected:
    std::vector<uint8_t> Bytes() const {
        const ByteArray& bytes = headers.m_payload.m_bytes;
        return {bytes.GetData(), bytes.GetData() + bytes.GetSize()};
    }
};

TEST_F(PayloadPageTest, DataEntrySwapsTheEnabledFieldsAndStaysSetOnCancel) {
    Show([&] {
        ChooseTab("PAYLOAD");
        EXPECT_EQ(Text(IDC_PAYLOAD_LENGTH), "64");
        EXPECT_TRUE(Get(IDC_PAYLOAD_LENGTH).isEnabled());
        EXPECT_TRUE(Get<QWidget>(IDC_PAYLOAD_LENGTH_SPIN).isEnabled());
        EXPECT_FALSE(Get<QCheckBox>(IDC_PAYLOAD_DATA_ENTRY).isChecked());
        EXPECT_FALSE(Get<QPlainTextEdit>(IDC_PAYLOAD_DATA).isEnabled());
        EXPECT_EQ(Get<QPlainTextEdit>(IDC_PAYLOAD_DATA).font(), FixedPitchFont());

        Click(IDC_PAYLOAD_DATA_ENTRY);
        EXPECT_EQ(headers.m_payload.m_dataEntry, 1);
        EXPECT_FALSE(Get(IDC_PAYLOAD_LENGTH).isEnabled());
        // The length's arrows go grey with it: a click changes nothing.
        EXPECT_FALSE(Get<QWidget>(IDC_PAYLOAD_LENGTH_SPIN).isEnabled());
        ClickArrow(IDC_PAYLOAD_LENGTH_SPIN, 1);
        EXPECT_EQ(Text(IDC_PAYLOAD_LENGTH), "64");
        EXPECT_TRUE(Get<QPlainTextEdit>(IDC_PAYLOAD_DATA).isEnabled());
        Type(IDC_PAYLOAD_DATA, "0102");
        Press(IDCANCEL);
    });
    EXPECT_EQ(headers.m_payload.m_dataEntry, 1);
    EXPECT_EQ(Bytes(), std::vector<uint8_t>(64, 0));  // converted only on OK
}

TEST_F(PayloadPageTest, EnterStartsANewLineAndOkConvertsTheTypedBytes) {
    const int result = Show([&] {
        ChooseTab("PAYLOAD");
        Click(IDC_PAYLOAD_DATA_ENTRY);
        Type(IDC_PAYLOAD_DATA, "0A 0B");
        QTest::keyClick(&Get<QPlainTextEdit>(IDC_PAYLOAD_DATA), Qt::Key_Return);
        QTest::keyClicks(&Get<QPlainTextEdit>(IDC_PAYLOAD_DATA), "FF");
        ASSERT_TRUE(Window().isVisible());
        EXPECT_EQ(Text(IDC_PAYLOAD_DATA), "0a 0b\nff");
        Press(IDOK);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(headers.m_payload.m_data, "0a 0b\r\nff");
    EXPECT_EQ(Bytes(), (std::vector<uint8_t>{0x0a, 0x0b, 0xff}));
}

struct FaultyPayload {
    const char* length;
    const char* data;  // typed with data entry when not null
    QString message;
};

TEST_F(PayloadPageTest, AFaultyPayloadOnOkIsReportedOnItsPageAndKeepsTheSheetOpen) {
    const FaultyPayload faults[] = {
        {"99999999999", nullptr, "数値を指定してください。"},
        {"-5", nullptr, "数値を指定してください。"},  // no negative number of bytes
        {"64", "0x12", "16進数文字(0-9,a-f)以外の文字が指定されています。"},
        {"64", "abc", "バイトを構成する文字数が足りません。1バイト2文字で指定してください。"},
    };
    for (const FaultyPayload& fault : faults) {
        SCOPED_TRACE(fault.message.toStdString());
        headers = CHeaders();
        MessageBoxAnswerer boxes;
        const int result = Show([&] {
            ChooseTab("PAYLOAD");
            Type(IDC_PAYLOAD_LENGTH, fault.length);
            if (fault.data) {
                Click(IDC_PAYLOAD_DATA_ENTRY);
                Type(IDC_PAYLOAD_DATA, fault.data);
            }
            ChooseTab("UDP");
            // Reported on the page that holds the faulty text.
            QString shownOn;
            boxes.WhileShowing([&] { shownOn = CurrentCaption(); });
            Press(IDOK);
            EXPECT_EQ(boxes.Texts(), QStringList{fault.message});
            EXPECT_EQ(shownOn, "PAYLOAD");
            ASSERT_TRUE(Window().isVisible());
            EXPECT_EQ(CurrentCaption(), "PAYLOAD");

            // Corrected, it converts again from nothing.
            Type(fault.data ? IDC_PAYLOAD_DATA : IDC_PAYLOAD_LENGTH, "12");
            Press(IDOK);
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(Bytes(), fault.data ? std::vector<uint8_t>{0x12} : std::vector<uint8_t>(12, 0));
    }
}

// The payload has the room the chosen headers leave, as the other tabs left them.
TEST_F(PayloadPageTest, ThePayloadsRoomFollowsTheChosenHeaders) {
    definition.m_transportLayer = Tcp;
    headers.m_tcp.m_options.assign(40, TcpOption{});  // 40 bytes of options
    MessageBoxAnswerer boxes;
    const int result = Show([&] {
        ChooseTab("PAYLOAD");
        Type(IDC_PAYLOAD_LENGTH, "262051");
        Press(IDOK);
        EXPECT_EQ(boxes.Texts(),
                  QStringList{"ペイロード長が大きすぎます。フレームが262144オクテットを"
                              "超えないよう、0から262050の範囲で指定してください。"});
        ASSERT_TRUE(Window().isVisible());
        Type(IDC_PAYLOAD_LENGTH, "262050");
        Press(IDOK);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(definition.GetFrameLength(), 262144);
}

TEST_F(PayloadPageTest, OkDoesNotConvertWhenThePageWasNotOpened) {
    headers.m_payload.m_dataEntry = 1;
    headers.m_payload.m_data = "abc";
    const int result = Show([&] {
        ChooseTab("IP");
        Press(IDOK);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(Bytes(), std::vector<uint8_t>(64, 0));
}

}  // namespace
