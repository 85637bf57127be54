#include "FrameSlots.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FrameDefinition.h"
#include "FrameStepper.h"
#include "MessageSink.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The reference: the whole frame as BuildFrame assembles it.
Bytes Built(FrameDefinition def, int64_t frameIndex) {
    const uint8_t* frame =
        def.BuildFrame(static_cast<int>(static_cast<uint32_t>(frameIndex)), StandardErrorSink());
    return {frame, frame + def.GetFrameLength()};
}

FrameDefinition Ipv4Udp() {
    FrameDefinition def;
    def.m_headers.m_ip.m_srcAddr = 0xC0000201;  // 192.0.2.1
    def.m_headers.m_ip.m_dstAddr = 0xC6336402;  // 198.51.100.2
    def.m_headers.m_payload.m_length = "18";
    def.m_headers.m_payload.ConvertToBytes();
    return def;
}

struct Case {
    const char* what;
    FrameSlots::Way way;
    std::function<void(FrameDefinition&)> change;
};

const Case kCases[] = {
    {"IPv4 addresses carry across octets, ports step", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         d.m_headers.m_ip.m_srcAddr = 0xC00002FA;  // 192.0.2.250
         d.m_headers.m_ip.m_srcIncrement = 1;
         d.m_headers.m_ip.m_dstIncrement = 256;
         d.m_headers.m_udp.m_srcIncrement = 1;
         d.m_headers.m_udp.m_dstIncrement = 3;
     }},
    {"addresses wrap at 255.255.255.255, ports at 65535", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         d.m_headers.m_ip.m_srcAddr = 0xFFFFFFF0;
         d.m_headers.m_ip.m_srcIncrement = 1;
         d.m_headers.m_ip.m_dstAddr = 0xFFFFFFFF;
         d.m_headers.m_ip.m_dstIncrement = 0x01000001;
         d.m_headers.m_udp.m_srcPort = "65530";
         d.m_headers.m_udp.m_srcIncrement = 1;
         d.m_headers.m_udp.m_dstPort = "65535";
         d.m_headers.m_udp.m_dstIncrement = 2;
     }},
    {"negative increments", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         d.m_headers.m_ip.m_srcIncrement = -1;
         d.m_headers.m_ip.m_dstIncrement = -300;
         d.m_headers.m_udp.m_srcPort = "3";
         d.m_headers.m_udp.m_srcIncrement = -1;
         d.m_headers.m_udp.m_dstIncrement = -7;
     }},
    {"odd payload, addresses step under UDP only", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         d.m_headers.m_payload.m_dataEntry = 1;
         d.m_headers.m_payload.m_data = "01 02 03 04 05";
         d.m_headers.m_payload.ConvertToBytes();
         d.m_headers.m_ip.m_dstIncrement = 1;
     }},
    {"TCP ports and addresses", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         d.m_transportLayer = Tcp;
         d.m_headers.m_ip.m_srcIncrement = 7;
         d.m_headers.m_tcp.m_srcIncrement = 1;
         d.m_headers.m_tcp.m_dstIncrement = -1;
         d.m_headers.m_tcp.m_seqNumber = "0xFFFFFFFF";
     }},
    {"IPv6 with stepped UDP ports", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         d.m_networkLayer = Ipv6;
         d.m_headers.m_ip6.m_srcAddr = "2001:db8::1";
         d.m_headers.m_ip6.m_dstAddr = "2001:db8:ffff::2";
         d.m_headers.m_udp.m_srcIncrement = 1;
         d.m_headers.m_udp.m_dstIncrement = 1000;
         d.m_headers.m_ip.m_srcIncrement = 1;  // the IPv4 record is not sent
     }},
    {"IPv4 options under stepped addresses and ports", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         d.m_headers.m_ip.m_options = {{"record-route", "auto", "04 00 00 00 00"}};
         d.m_headers.m_ip.m_srcIncrement = 3;
         d.m_headers.m_udp.m_dstIncrement = 1;
     }},
    // The UDP sum takes the routing header's final destination, not the header's.
    {"IPv6 routing header with stepped UDP ports", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         d.m_networkLayer = Ipv6;
         d.m_headers.m_ip6.m_srcAddr = "2001:db8::1";
         d.m_headers.m_ip6.m_dstAddr = "2001:db8::2";
         Ipv6Extension& route = d.m_headers.m_ip6.m_extensions.emplace_back();
         route.type = "routing";
         route.addresses = "2001:db8::2 2001:db8:ffff::9";
         d.m_headers.m_udp.m_srcIncrement = 1;
     }},
    {"IPv6 with stepped TCP ports", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         d.m_networkLayer = Ipv6;
         d.m_transportLayer = Tcp;
         d.m_headers.m_tcp.m_dstIncrement = 5;
     }},
    {"802.3 with a tag", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         d.m_headers.m_mac.m_format = Ieee8023;
         d.m_headers.m_mac.m_tagged = 1;
         d.m_headers.m_ip.m_srcIncrement = 1;
         d.m_headers.m_udp.m_dstIncrement = 1;
     }},
    {"manual checksums are kept, flags other than 1 included", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         d.m_headers.m_ip.m_autoChecksum = 0;
         d.m_headers.m_ip.m_checksum = "0x1234";
         d.m_headers.m_udp.m_autoChecksum = 2;
         d.m_headers.m_udp.m_checksum = "0xBEEF";
         d.m_headers.m_ip.m_srcIncrement = 1;
         d.m_headers.m_udp.m_srcIncrement = 1;
     }},
    {"manual IPv4 checksum, automatic UDP one over stepped addresses", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         d.m_headers.m_ip.m_autoChecksum = 0;
         d.m_headers.m_ip.m_srcIncrement = 1;
     }},
    {"a header of zeros whose checksum sums to +0", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         CHeaderIP& ip = d.m_headers.m_ip;
         ip.m_version = 0;
         ip.m_headerLength = 0;
         ip.m_ttl = "0";
         ip.m_autoLength = 0;
         ip.m_totalLength = "0";
         ip.m_autoProtocol = 0;
         ip.m_protocol = "0";
         ip.m_srcAddr = 0xFFFFFFFF;
         ip.m_srcIncrement = 1;
         ip.m_dstAddr = 0;
         d.m_transportLayer = Raw;
     }},
    {"ICMP and IGMP do not step, the IPv4 header does", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         d.m_transportLayer = Icmp;
         d.m_headers.m_ip.m_dstIncrement = 1;
         d.m_headers.m_udp.m_srcIncrement = 1;
     }},
    // IPv6 addresses never step: the pseudo-header the ICMPv6 checksum sums stays.
    {"ICMPv6 over IPv6 does not step", FrameSlots::Way::Constant,
     [](FrameDefinition& d) {
         d.m_networkLayer = Ipv6;
         d.m_transportLayer = Icmp;
         d.m_headers.m_ip6.m_srcAddr = "2001:db8::1";
         d.m_headers.m_ip6.m_dstAddr = "2001:db8::2";
         d.m_headers.m_ip.m_srcIncrement = 1;
         d.m_headers.m_udp.m_dstIncrement = 1;
     }},
    {"IGMP", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         d.m_transportLayer = Igmp;
         d.m_headers.m_ip.m_srcIncrement = 1;
     }},
    {"increments only in records that are not sent", FrameSlots::Way::Constant,
     [](FrameDefinition& d) {
         d.m_transportLayer = Udp;
         d.m_headers.m_tcp.m_srcIncrement = 1;
     }},
    {"under tags and labels, before a trailer the checksums leave out", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         CHeaderMac& mac = d.m_headers.m_mac;
         mac.m_outerTags = {{}};
         mac.m_tagged = 1;
         mac.m_mplsLabels = {{}, {}};
         mac.m_trailer = HexTrailer;
         mac.m_trailerData = "01 02 03";
         d.m_headers.m_ip.m_srcIncrement = 1;
         d.m_headers.m_udp.m_srcIncrement = 7;
     }},
    {"TCP padded to the shortest frame", FrameSlots::Way::Stepped,
     [](FrameDefinition& d) {
         d.m_transportLayer = Tcp;
         d.m_headers.m_payload.m_length = "0";
         d.m_headers.m_payload.ConvertToBytes();
         d.m_headers.m_mac.m_trailer = PaddingTrailer;
         d.m_headers.m_tcp.m_dstIncrement = 1;
     }},
    {"ARP", FrameSlots::Way::Constant,
     [](FrameDefinition& d) {
         d.m_networkLayer = Arp;
         d.m_headers.m_ip.m_srcIncrement = 1;
     }},
    {"a network layer outside the choice is built whole", FrameSlots::Way::Built,
     [](FrameDefinition& d) {
         d.m_networkLayer = 7;
         d.m_headers.m_udp.m_srcIncrement = 1;
     }},
};

// Batches of uneven sizes from a few starting points, among them the wraps
// of ports and of the frame index itself.
void ExpectEverySlotAsBuilt(FrameSlots& slots, const std::function<Bytes(int64_t)>& built,
                            const char* what) {
    const int64_t starts[] = {0, 65536 - 300, 0x100000000 - 300};
    const size_t batchSizes[] = {256, 1, 100, 256, 37};
    for (const int64_t start : starts) {
        int64_t index = start;
        for (const size_t size : batchSizes) {
            const size_t count = std::min(size, slots.GetSlotCount());
            slots.Fill(index, count);
            for (size_t slot = 0; slot < count; ++slot, ++index) {
                const uint8_t* frame = slots.GetSlot(slot);
                ASSERT_EQ(Bytes(frame, frame + slots.GetFrameLength()), built(index))
                    << what << ", frame " << index;
            }
        }
    }
}

TEST(FrameSlotsTest, EverySlotHoldsTheFrameBuildFrameMakes) {
    for (const Case& c : kCases) {
        FrameDefinition def = Ipv4Udp();
        c.change(def);
        const FrameDefinition reference = def;
        FrameSlots slots(def, 256, StandardErrorSink());
        ASSERT_EQ(slots.GetWay(), c.way) << c.what;
        ExpectEverySlotAsBuilt(
            slots, [&](int64_t index) { return Built(reference, index); }, c.what);
    }
}

// Where the payload starts in the frames of def; nothing when they carry none.
std::optional<size_t> PayloadAt(const FrameDefinition& def) {
    auto at = static_cast<size_t>(def.m_headers.m_mac.GetHeaderLength());
    NextLayer next = NextLayer::Payload;
    for (const PlacedLayer& placed : def.GetPlacedLayers()) {
        at = placed.at + static_cast<size_t>(placed.layer->GetLength(def.m_headers));
        next = placed.layer->GetNext();
    }
    return next == NextLayer::Payload ? std::optional(at) : std::nullopt;
}

// The same definitions with payload bytes varied over the records' steps:
// frames built whole with those bytes typed into the payload.
TEST(FrameSlotsTest, VariedBytesGoWithTheRecordsSteps) {
    for (const Case& c : kCases) {
        FrameDefinition def = Ipv4Udp();
        c.change(def);
        const std::optional<size_t> payloadAt = PayloadAt(def);
        if (!payloadAt || def.m_headers.m_payload.GetByteCount() < 4)
            continue;
        const VariedField field{.bitOffset = (*payloadAt + 1) * 8,
                                .bitCount = 24,
                                .mode = VariedField::Mode::Random,
                                .high = 0xffffff,
                                .seed = 5};
        const FrameDefinition reference = def;
        FrameSlots slots(def, 256, StandardErrorSink(), {field});
        const auto built = [&](int64_t index) {
            FrameDefinition typed = reference;
            const uint64_t value = field.ValueAt(static_cast<uint64_t>(index));
            for (size_t i = 0; i < 3; ++i)
                typed.m_headers.m_payload.m_bytes.SetAt(
                    1 + i, static_cast<uint8_t>(value >> (16 - 8 * i)));
            return Built(typed, index);
        };
        ExpectEverySlotAsBuilt(slots, built, c.what);
    }
}

// A step of one on a port walks the transport sum through every value, so
// one frame of each run has the checksum that sums to zero: UDP sends it as
// FF FF, TCP as 00 00.
TEST(FrameSlotsTest, AChecksumThatComesToZeroIsWrittenAsBuildFrameWritesIt) {
    for (const int transport : {Udp, Tcp}) {
        FrameDefinition def = Ipv4Udp();
        def.m_transportLayer = transport;
        def.m_headers.m_udp.m_srcIncrement = 1;
        def.m_headers.m_tcp.m_srcIncrement = 1;
        const size_t checksumAt = 14 + 20 + (transport == Udp ? 6 : 16);
        const std::optional<FrameStepper> stepper = FrameStepper::Make(def, StandardErrorSink());
        ASSERT_TRUE(stepper);
        Bytes frame = Built(def, 0);
        int zeroSums = 0;
        for (int64_t index = 0; index < 65536; ++index) {
            stepper->Step(frame, static_cast<uint32_t>(index));
            const Bytes built = Built(def, index);
            ASSERT_EQ(frame, built) << "frame " << index;
            const int checksum = built[checksumAt] << 8 | built[checksumAt + 1];
            zeroSums += checksum == (transport == Udp ? 0xFFFF : 0);
        }
        EXPECT_GE(zeroSums, 1) << "no frame hit the zero sum";
    }
}

TEST(FrameSlotsTest, LongFramesKeepFewerCopies) {
    FrameDefinition def = Ipv4Udp();
    def.m_headers.m_payload.m_length = "60000";
    def.m_headers.m_payload.ConvertToBytes();
    def.m_headers.m_udp.m_srcIncrement = 1;
    FrameSlots stepped(def, 256, StandardErrorSink());
    EXPECT_EQ(stepped.GetSlotCount(), (1u << 20) / 60042);
    def.m_headers.m_udp.m_srcIncrement = 0;
    FrameSlots constant(def, 256, StandardErrorSink());
    EXPECT_EQ(constant.GetSlotCount(), 256u);
    EXPECT_EQ(constant.GetSlot(0), constant.GetSlot(255));  // one frame shown by every slot
}

}  // namespace
