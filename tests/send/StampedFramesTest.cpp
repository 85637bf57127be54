// Stamped frames as the slots make them in place, against the frame the
// unstamped slots make of a definition whose payload holds the same stamp:
// every byte, so every automatic length and checksum.
#include <gtest/gtest.h>

#include <time.h>

#include <functional>
#include <vector>

#include "FrameSlots.h"
#include "FrameStamp.h"
#include "FrameVariations.h"
#include "MessageSink.h"
#include "SendMessages.h"
#include "SendWorker.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr uint64_t kRun = 0x0123456789abcdef;

int64_t RealtimeNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

FrameDefinition Ipv4Udp(const char* payloadLength = "40") {
    FrameDefinition def;
    def.m_headers.m_ip.m_srcAddr = 0xc0000201;  // 192.0.2.1
    def.m_headers.m_ip.m_dstAddr = 0xc6336402;  // 198.51.100.2
    def.m_headers.m_payload.m_length = payloadLength;
    def.ConvertPayload();
    return def;
}

struct Case {
    const char* what;
    FrameSlots::Way way;
    std::function<void(FrameDefinition&)> change;
    // The stamp is written over the definition's variations, which then
    // leave no trace.
    bool stampHidesVariations = false;
};

const Case kCases[] = {
    {"constant IPv4/UDP", FrameSlots::Way::Varied, [](FrameDefinition&) {}},
    {"stepped addresses and ports", FrameSlots::Way::Varied,
     [](FrameDefinition& d) {
         d.m_headers.m_ip.m_srcIncrement = 1;
         d.m_headers.m_udp.m_dstIncrement = 3;
     }},
    {"varied TTL under the IPv4 checksum", FrameSlots::Way::Varied,
     [](FrameDefinition& d) {
         VariationRow ttl;
         ttl.layer = "ip";
         ttl.field = "ttl";
         ttl.first = "1";
         d.m_variations.rows = {ttl};
     }},
    {"a variation over the stamp's own bytes: the stamp stands", FrameSlots::Way::Varied,
     [](FrameDefinition& d) {
         VariationRow tail;
         tail.layer = VariationRow::kOffsetLayer;
         tail.offset = std::to_string(d.GetFrameLength() - 8);
         tail.width = "8";
         d.m_variations.rows = {tail};
     },
     true},
    {"IPv6/TCP", FrameSlots::Way::Varied,
     [](FrameDefinition& d) {
         d.m_networkLayer = Ipv6;
         d.m_transportLayer = Tcp;
         d.m_headers.m_ip6.m_srcAddr = "2001:db8::1";
         d.m_headers.m_ip6.m_dstAddr = "2001:db8::2";
     }},
    {"ICMP echo", FrameSlots::Way::Varied, [](FrameDefinition& d) { d.m_transportLayer = Icmp; }},
    {"a network layer outside the choice, built whole", FrameSlots::Way::Built,
     [](FrameDefinition& d) {
         d.m_networkLayer = 7;
         d.m_headers.m_udp.m_srcIncrement = 1;
     }},
};

// Frame index as the slots make it in a copy of the frame slot 0 holds.
Bytes MadeIn(FrameSlots& slots, int64_t index) {
    const std::span<const uint8_t> held = slots.GetSlotFrame(0);
    Bytes frame(held.begin(), held.end());
    slots.Make(frame, index);
    return frame;
}

// The frame the slots make without a stamp of a definition whose payload
// ends with stamp: what a stamped frame must equal.
Bytes Unstamped(FrameDefinition def, const FrameStamp& stamp, int64_t index) {
    ByteArray& payload = def.m_headers.m_payload.m_bytes;
    Bytes bytes(payload.GetData(), payload.GetData() + payload.GetSize());
    EXPECT_TRUE(WriteFrameStamp(bytes, stamp));
    for (size_t i = 0; i < bytes.size(); ++i)
        payload.SetAt(i, bytes[i]);
    FrameSlots slots(def, 1, StandardErrorSink(), ResolveVariations(def));
    return MadeIn(slots, index);
}

TEST(StampedFramesTest, EachFrameCarriesItsStampWithinItsChecksums) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        FrameDefinition def = Ipv4Udp();
        c.change(def);
        FrameDefinition unstamped = def;
        if (c.stampHidesVariations)
            unstamped.m_variations.rows.clear();
        std::optional<FrameStamper> stamper = FrameStamper::Place(def, kRun, StandardErrorSink());
        ASSERT_TRUE(stamper);
        FrameSlots slots(def, 8, StandardErrorSink(), ResolveVariations(def), std::move(stamper));
        EXPECT_EQ(slots.GetWay(), c.way);
        const int64_t before = RealtimeNs();
        slots.BeginBatch();
        // Out of order, across the wrap of a 16- and a 32-bit index.
        for (const int64_t index : {0ll, 1ll, 2ll, 65536ll, 7ll, 0x100000001ll, 3ll}) {
            const Bytes frame = MadeIn(slots, index);
            const StampReading reading = ReadFrameStamp(frame);
            ASSERT_EQ(reading.found, StampFound::Stamped) << "frame " << index;
            EXPECT_EQ(reading.stamp.run, kRun);
            EXPECT_EQ(reading.stamp.sequence, static_cast<uint64_t>(index));
            EXPECT_GE(reading.stamp.sentNs, before);
            EXPECT_LE(reading.stamp.sentNs, RealtimeNs());
            EXPECT_EQ(frame, Unstamped(unstamped, reading.stamp, index)) << "frame " << index;
        }
        // The batch path: slots filled in place from the frames they held.
        for (const int64_t first : {0ll, 8ll, 1000ll}) {
            slots.BeginBatch();
            ASSERT_EQ(slots.Fill(first, 8), 8u);
            for (size_t slot = 0; slot < 8; ++slot) {
                const std::span<const uint8_t> frame = slots.GetSlotFrame(slot);
                const StampReading reading = ReadFrameStamp(frame);
                ASSERT_EQ(reading.found, StampFound::Stamped);
                const int64_t index = first + static_cast<int64_t>(slot);
                EXPECT_EQ(reading.stamp.sequence, static_cast<uint64_t>(index));
                EXPECT_EQ(Bytes(frame.begin(), frame.end()),
                          Unstamped(unstamped, reading.stamp, index));
            }
        }
    }
}

Bytes PayloadOf(const FrameDefinition& def) {
    const ByteArray& payload = def.m_headers.m_payload.m_bytes;
    return {payload.GetData(), payload.GetData() + payload.GetSize()};
}

TEST(StampedFramesTest, APayloadShorterThanTheStampIsRefusedBeforeAnythingIsSent) {
    struct Room {
        const char* what;
        std::function<void(FrameDefinition&)> change;
        bool fits;
    };
    const Room rooms[] = {
        {"31 bytes", [](FrameDefinition& d) { d.m_headers.m_payload.m_length = "31"; }, false},
        {"32 bytes", [](FrameDefinition& d) { d.m_headers.m_payload.m_length = "32"; }, true},
        {"ARP carries no payload", [](FrameDefinition& d) { d.m_networkLayer = Arp; }, false},
    };
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.what);
        FrameDefinition def = Ipv4Udp();
        room.change(def);
        def.ConvertPayload();
        const Bytes payload = PayloadOf(def);
        const bool placed = FrameStamper::Place(def, kRun, StandardErrorSink()).has_value();
        EXPECT_EQ(placed, room.fits);
        if (!placed) {
            EXPECT_EQ(PayloadOf(def), payload) << "a refused stamp leaves the payload alone";
        }
    }

    // The run says how many bytes it needs, and opens no interface.
    FrameDefinition def = Ipv4Udp("31");
    StopEvent stop;
    SendProgress progress;
    const SendResult result =
        RunSend(def, "no-such-interface", stop, progress, StandardErrorSink(), kRun);
    EXPECT_EQ(result.outcome, SendOutcome::StampRefused);
    EXPECT_TRUE(result.Failed());
    EXPECT_EQ(result.message, StampRoomMessage(32, 31));
    EXPECT_NE(result.message.find("32"), std::string::npos) << result.message;
}

}  // namespace
