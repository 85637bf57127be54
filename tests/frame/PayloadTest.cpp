#include <gtest/gtest.h>

#include "CPayload.h"
#include "FrameDefinition.h"
#include "TestSupport.h"

namespace {

struct ConvertCase {
    int dataEntry;
    const char* length;
    const char* data;
    int expectedResult;
    Bytes expectedBytes;
};

TEST(CPayload, NewRecordHolds64ZeroBytes) {
    const CPayload payload;
    EXPECT_EQ(payload.GetByteCount(), 64);
    EXPECT_EQ(ToBytes(payload.m_bytes), Bytes(64, 0));
}

TEST(CPayload, ConvertToBytes) {
    const ConvertCase cases[] = {
        {0, "0x10", "zz", 0, Bytes(16, 0)},
        {0, "010", "", 0, Bytes(8, 0)},
        {0, "0", "", 0, {}},
        {0, "abc", "", 0, {}},
        {0, " 3xyz", "", 0, Bytes(3, 0)},
        {0, "99999999999", "", -1, {}},
        {0, "-1", "", -1, {}},
        {0, "2147483648", "", -1, {}},  // beyond a 32-bit number
        {0, "2147483647", "", -4, {}},  // no frame may be that long
        {0, "262059", "", -4, {}},
        {1, "5", "0a 0B\nff", 0, Hex("0A 0B FF")},
        {1, "5", "a b", 0, Hex("AB")},
        {1, "5", "\t a\r\n\v\fb ", 0, Hex("AB")},
        {1, "5", "abc", -3, Hex("AB")},
        {1, "5", "0x12", -2, {}},
        {1, "5", "12 34 5g", -2, Hex("12 34")},
        {1, "5", "", 0, {}},
        {7, "5", "01", 0, Hex("01")},  // any non-zero flag means data entry
    };
    for (const ConvertCase& c : cases) {
        CPayload payload;
        payload.m_dataEntry = c.dataEntry;
        payload.m_length = c.length;
        payload.m_data = c.data;
        EXPECT_EQ(payload.ConvertToBytes(), c.expectedResult) << c.length << " / " << c.data;
        EXPECT_EQ(ToBytes(payload.m_bytes), c.expectedBytes) << c.length << " / " << c.data;
    }
}

// Whatever the layers, a generated payload keeps the frame within 262144 bytes.
TEST(CPayload, LargestGeneratedLengthFillsTheLargestFrame) {
    FrameDefinition def;
    def.m_networkLayer = Ipv6;
    def.m_transportLayer = Tcp;
    def.m_headers.m_mac.m_format = Ieee8023;
    def.m_headers.m_mac.m_tagged = 1;
    CPayload& payload = def.m_headers.m_payload;
    payload.m_length = "0x3FFAA";  // 262058
    EXPECT_EQ(payload.ConvertToBytes(), CPayload::Converted);
    EXPECT_EQ(def.GetFrameLength(), 262144);
    payload.m_length = "262059";
    EXPECT_EQ(payload.ConvertToBytes(), CPayload::LengthTooLarge);
    EXPECT_EQ(payload.GetByteCount(), 0);

    // Typed bytes have the same bound.
    payload.m_dataEntry = 1;
    payload.m_data = std::string(2 * 262058, 'a');
    EXPECT_EQ(payload.ConvertToBytes(), CPayload::Converted);
    EXPECT_EQ(def.GetFrameLength(), 262144);
    payload.m_data += " 0b";
    EXPECT_EQ(payload.ConvertToBytes(), CPayload::DataTooLong);
}

TEST(CPayload, OnApplyShowsTheMessageOfEachFailure) {
    struct ApplyCase {
        int dataEntry;
        const char* length;
        const char* data;
        bool accepted;
        const char* message;
    };
    const ApplyCase cases[] = {
        {0, "16", "", true, nullptr},
        {0, "99999999999", "", false, "数値を指定してください。"},
        {0, "-5", "", false, "数値を指定してください。"},
        {0, "666000000", "", false,
         "ペイロード長が大きすぎます。フレームが262144オクテットを超えないよう、"
         "0から262058の範囲で指定してください。"},
        {1, "", "0x12", false, "16進数文字(0-9,a-f)以外の文字が指定されています。"},
        {1, "", "abc", false,
         "バイトを構成する文字数が足りません。1バイト2文字で指定してください。"},
    };
    for (const ApplyCase& c : cases) {
        CPayload payload;
        payload.m_dataEntry = c.dataEntry;
        payload.m_length = c.length;
        payload.m_data = c.data;
        RecordingSink sink;
        EXPECT_EQ(payload.OnApply(sink), c.accepted) << c.data;
        EXPECT_EQ(sink.messages,
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

TEST(CPayload, ConfirmingAgainAfterACorrectionKeepsOnlyTheCorrectedBytes) {
    CPayload payload;
    payload.m_dataEntry = 1;
    payload.m_data = "11 22 3";
    RecordingSink sink;
    EXPECT_FALSE(payload.OnApply(sink));
    payload.m_data = "44 55";
    EXPECT_TRUE(payload.OnApply(sink));
    EXPECT_EQ(ToBytes(payload.m_bytes), Hex("44 55"));
}

}  // namespace
