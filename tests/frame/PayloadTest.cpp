#include <gtest/gtest.h>

#include <functional>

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
        {0, "262131", "", -4, {}},      // nor longer than Ethernet's header and this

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

// The payload has the room the chosen headers leave in 262144 bytes, no
// more and no less, generated or typed.
TEST(CPayload, LargestPayloadFillsTheLargestFrameBehindTheChosenHeaders) {
    struct RoomCase {
        const char* name;
        std::function<void(FrameDefinition&)> choose;
        int room;
    };
    const RoomCase cases[] = {
        {"Ethernet alone", [](FrameDefinition& d) { d.m_networkLayer = Other; }, 262130},
        {"IPv4/UDP", [](FrameDefinition&) {}, 262102},
        {"802.3 tagged IPv6/TCP",
         [](FrameDefinition& d) {
             d.m_networkLayer = Ipv6;
             d.m_transportLayer = Tcp;
             d.m_headers.m_mac.m_format = Ieee8023;
             d.m_headers.m_mac.m_tagged = 1;
         },
         262058},
        {"IPv4/TCP with 40 bytes of options",
         [](FrameDefinition& d) {
             d.m_transportLayer = Tcp;
             d.m_headers.m_tcp.m_options.assign(40, TcpOption{});
         },
         262050},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDefinition def;
        c.choose(def);
        EXPECT_EQ(def.GetLargestPayloadLength(), c.room);
        CPayload& payload = def.m_headers.m_payload;
        payload.m_length = std::to_string(c.room);
        EXPECT_EQ(def.ConvertPayload(), CPayload::Converted);
        EXPECT_EQ(def.GetFrameLength(), 262144);
        payload.m_length = std::to_string(c.room + 1);
        EXPECT_EQ(def.ConvertPayload(), CPayload::LengthTooLarge);
        EXPECT_EQ(payload.GetByteCount(), 0);

        payload.m_dataEntry = 1;
        payload.m_data = std::string(2 * static_cast<size_t>(c.room), 'a');
        EXPECT_EQ(def.ConvertPayload(), CPayload::Converted);
        EXPECT_EQ(def.GetFrameLength(), 262144);
        payload.m_data += " 0b";
        EXPECT_EQ(def.ConvertPayload(), CPayload::DataTooLong);
    }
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
         "0から262102の範囲で指定してください。"},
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
        EXPECT_EQ(payload.OnApply(sink, 262102), c.accepted) << c.data;
        EXPECT_EQ(sink.messages,
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

TEST(CPayload, ConfirmingAgainAfterACorrectionKeepsOnlyTheCorrectedBytes) {
    CPayload payload;
    payload.m_dataEntry = 1;
    payload.m_data = "11 22 3";
    RecordingSink sink;
    EXPECT_FALSE(payload.OnApply(sink, 262102));
    payload.m_data = "44 55";
    EXPECT_TRUE(payload.OnApply(sink, 262102));
    EXPECT_EQ(ToBytes(payload.m_bytes), Hex("44 55"));
}

}  // namespace
