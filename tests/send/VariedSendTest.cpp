// Varied frames sent in batches on the pair arrive on the peer as made:
// each byte as its values build it, the checksums right.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>

#include "BatchSender.h"
#include "FrameSlots.h"
#include "NetworkNamespace.h"
#include "SendTestSupport.h"

namespace {

using namespace std::chrono_literals;

constexpr size_t kPayloadAt = 14 + 20 + 8;

uint64_t BigEndian(const uint8_t* bytes, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

std::string HexOctet(uint64_t value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02x", static_cast<unsigned>(value & 0xff));
    return text;
}

TEST(VariedSendTest, VariedFramesArriveAsTheirValuesBuildThem) {
    QV_REQUIRE_PRIVATE_NETWORK();
    constexpr int64_t kFrames = 3000;
    using Mode = VariedField::Mode;
    // The destination's low half and its last IPv4 octet count, TTL and
    // destination port are drawn, and the payload's first word tells the
    // frame's index; the source port steps as the record says.
    const std::vector<VariedField> fields = {
        {.bitOffset = 24, .bitCount = 24, .first = 0x5600f0, .count = 1000},
        {.bitOffset = (14 + 19) * 8, .bitCount = 8, .first = 1, .count = 254},
        {.bitOffset = (14 + 8) * 8,
         .bitCount = 8,
         .mode = Mode::Random,
         .low = 1,
         .high = 255,
         .seed = 19},
        {.bitOffset = (14 + 20 + 2) * 8,
         .bitCount = 16,
         .mode = Mode::Random,
         .low = 1024,
         .high = 65535,
         .seed = 20},
        {.bitOffset = kPayloadAt * 8, .bitCount = 32, .count = 1ull << 32},
    };
    for (const int payloadLength : {18, 1472}) {
        SCOPED_TRACE(payloadLength);
        FrameDefinition def = MakeTestDefinition(0, 0, payloadLength);
        def.m_headers.m_udp.m_srcIncrement = 1;
        const FrameDefinition reference = def;

        // Snapped short of its 64 KiB default, the capture's buffer holds
        // every frame of the run.
        FrameCapture capture(kCaptureDevice, 2048);
        ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
        char error[PCAP_ERRBUF_SIZE] = "";
        pcap_t* handle = pcap_open_live(kSendDevice, 65535, 1, 1000, error);
        ASSERT_NE(handle, nullptr) << error;
        RecordingSink sink;
        FrameSlots slots(def, 256, sink, fields);
        BatchSender sender;
        std::string why;
        ASSERT_TRUE(sender.Open(handle, slots, why)) << why;
        EXPECT_TRUE(sender.UsesRing());
        for (int64_t sent = 0; sent < kFrames;) {
            const auto count = std::min<size_t>(slots.GetSlotCount(), kFrames - sent);
            const BatchSender::Outcome outcome = sender.Send(slots, sent, count);
            ASSERT_EQ(outcome.refused, 0u);
            sent += static_cast<int64_t>(outcome.handed);
        }
        pcap_close(handle);

        const std::vector<Bytes>& frames = capture.Collect(kFrames, 2s);
        ASSERT_FALSE(frames.empty());
        std::set<uint64_t> indexes;
        for (const Bytes& frame : frames) {
            ASSERT_EQ(frame.size(), slots.GetFrameLength());
            const uint64_t index = BigEndian(&frame[kPayloadAt], 4);
            ASSERT_LT(index, static_cast<uint64_t>(kFrames));
            ASSERT_TRUE(indexes.insert(index).second) << "frame " << index << " twice";
            FrameDefinition expected = reference;
            CHeaderMac& mac = expected.m_headers.m_mac;
            const uint64_t low = fields[0].ValueAt(index);
            for (size_t i = 0; i < 3; ++i)
                mac.m_dstAddr[3 + i] = HexOctet(low >> (16 - 8 * i));
            CHeaderIP& ip = expected.m_headers.m_ip;
            ip.m_dstAddr =
                (ip.m_dstAddr & ~0xffu) | static_cast<uint32_t>(fields[1].ValueAt(index));
            ip.m_ttl = std::to_string(fields[2].ValueAt(index));
            expected.m_headers.m_udp.m_dstPort = std::to_string(fields[3].ValueAt(index));
            for (size_t i = 0; i < 4; ++i)
                expected.m_headers.m_payload.m_bytes.SetAt(
                    i, static_cast<uint8_t>(index >> (24 - 8 * i)));
            ASSERT_EQ(frame, BuiltFrame(expected, static_cast<int>(index))) << "frame " << index;
            ASSERT_TRUE(Ipv4ChecksumValid(frame) && UdpChecksumValid(frame)) << "frame " << index;
        }
        // A veth pair drops nothing: every frame sent arrived.
        EXPECT_EQ(indexes.size(), static_cast<size_t>(kFrames));
    }
}

}  // namespace
