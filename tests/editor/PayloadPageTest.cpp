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

using Payload = CPayloadPage;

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
        EXPECT_EQ(Text(Payload::IDC_LENGTH), "64");
        EXPECT_TRUE(Get(Payload::IDC_LENGTH).isEnabled());
        EXPECT_TRUE(Get<QWidget>(Payload::IDC_LENGTH_SPIN).isEnabled());
        EXPECT_FALSE(Get<QCheckBox>(Payload::IDC_DATA_ENTRY).isChecked());
        EXPECT_FALSE(Get<QPlainTextEdit>(Payload::IDC_DATA).isEnabled());
        EXPECT_EQ(Get<QPlainTextEdit>(Payload::IDC_DATA).font(), FixedPitchFont());

        Click(Payload::IDC_DATA_ENTRY);
        EXPECT_EQ(headers.m_payload.m_dataEntry, 1);
        EXPECT_FALSE(Get(Payload::IDC_LENGTH).isEnabled());
        EXPECT_TRUE(Get<QPlainTextEdit>(Payload::IDC_DATA).isEnabled());
        Type(Payload::IDC_DATA, "0102");
        Press(IDCANCEL);
    });
    EXPECT_EQ(headers.m_payload.m_dataEntry, 1);
    EXPECT_EQ(Bytes(), std::vector<uint8_t>(64, 0));  // converted only on OK
}

TEST_F(PayloadPageTest, EnterStartsANewLineAndOkConvertsTheTypedBytes) {
    const int result = Show([&] {
        ChooseTab("PAYLOAD");
        Click(Payload::IDC_DATA_ENTRY);
        Type(Payload::IDC_DATA, "0A 0B");
        QTest::keyClick(&Get<QPlainTextEdit>(Payload::IDC_DATA), Qt::Key_Return);
        QTest::keyClicks(&Get<QPlainTextEdit>(Payload::IDC_DATA), "FF");
        ASSERT_TRUE(Window().isVisible());
        EXPECT_EQ(Text(Payload::IDC_DATA), "0a 0b\nff");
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

TEST_F(PayloadPageTest, AFaultyPayloadOnOkIsReportedAndKeepsTheSheetOpen) {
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
            Type(Payload::IDC_LENGTH, fault.length);
            if (fault.data) {
                Click(Payload::IDC_DATA_ENTRY);
                Type(Payload::IDC_DATA, fault.data);
            }
            ChooseTab("UDP");
            Press(IDOK);
            EXPECT_EQ(boxes.Texts(), QStringList{fault.message});
            ASSERT_TRUE(Window().isVisible());
            EXPECT_EQ(CurrentCaption(), "UDP");

            // Corrected, it converts again from nothing.
            ChooseTab("PAYLOAD");
            Type(fault.data ? Payload::IDC_DATA : Payload::IDC_LENGTH, "12");
            Press(IDOK);
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(Bytes(), fault.data ? std::vector<uint8_t>{0x12} : std::vector<uint8_t>(12, 0));
    }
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
