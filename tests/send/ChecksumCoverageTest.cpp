// What the layers say of their checksums, against the frames they build.
#include "ChecksumCoverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "FramePatcher.h"
#include "FrameTable.h"
#include "FrameVariator.h"
#include "MessageSink.h"
#include "SendTestSupport.h"

namespace {

void UseIpv6(FrameDefinition& def) {
    def.m_networkLayer = Ipv6;
    def.m_headers.m_ip6.m_srcAddr = "2001:db8::1";
    def.m_headers.m_ip6.m_dstAddr = "2001:db8::2";
}

uint32_t ChecksumAt(const Bytes& frame, size_t at) {
    return static_cast<uint32_t>(frame[at] << 8 | frame[at + 1]);
}

// Every automatic checksum of a table frame, summed over what the coverage
// names, is the one its build wrote: options, extension headers, routing
// headers, tags, labels and trailers included.
TEST(ChecksumCoverageTest, EachChecksumOfTheTableSumsToWhatTheBuildWrote) {
    for (const TableFrame& table : LoadFrameTable()) {
        SCOPED_TRACE(table.name);
        FrameDefinition def = table.ReadDefinition();
        const Bytes frame = BuiltFrame(def, 0);
        const ChecksumCoverage coverage = ChecksumCoverage::Of(def, StandardErrorSink());
        for (const ChecksumCoverage::Sum& sum : coverage.GetSums())
            EXPECT_EQ(ChecksumCoverage::Compute(sum, frame), ChecksumAt(frame, sum.checksumOffset))
                << "checksum at " << sum.checksumOffset;
    }
}

// Every automatic checksum is found, and none that is typed.
TEST(ChecksumCoverageTest, EachAutomaticChecksumIsFound) {
    struct Case {
        const char* what;
        std::function<void(FrameDefinition&)> change;
        std::vector<size_t> checksums;
    };
    const Case cases[] = {
        {"IPv4/UDP", [](FrameDefinition&) {}, {24, 40}},
        {"IPv4/TCP", [](FrameDefinition& d) { d.m_transportLayer = Tcp; }, {24, 50}},
        {"IPv4/ICMP", [](FrameDefinition& d) { d.m_transportLayer = Icmp; }, {24, 36}},
        {"IPv4/IGMP", [](FrameDefinition& d) { d.m_transportLayer = Igmp; }, {24, 36}},
        {"IPv6/UDP", UseIpv6, {60}},
        {"IPv6/ICMPv6",
         [](FrameDefinition& d) {
             UseIpv6(d);
             d.m_transportLayer = Icmp;
         },
         {56}},
        {"ARP", [](FrameDefinition& d) { d.m_networkLayer = Arp; }, {}},
        {"typed checksums",
         [](FrameDefinition& d) {
             d.m_headers.m_ip.m_autoChecksum = 0;
             d.m_headers.m_udp.m_autoChecksum = 0;
         },
         {}},
        {"UDP behind a tag and a label",
         [](FrameDefinition& d) {
             d.m_headers.m_mac.m_tagged = 1;
             d.m_headers.m_mac.m_mplsLabels = {MplsLabelRow{}};
         },
         {32, 48}},
    };
    for (const Case& c : cases) {
        FrameDefinition def = MakeTestDefinition(1, 0);
        c.change(def);
        const ChecksumCoverage coverage = ChecksumCoverage::Of(def, StandardErrorSink());
        std::vector<size_t> found;
        for (const ChecksumCoverage::Sum& sum : coverage.GetSums())
            found.push_back(sum.checksumOffset);
        EXPECT_EQ(found, c.checksums) << c.what;
    }
}

// Every byte of a table frame that is no checksum's, varied at random at
// once: the incremental update holds on every shape, and agrees with
// checksums summed in full from scratch.
TEST(ChecksumCoverageTest, TheIncrementalUpdateHoldsOnEveryTableFrame) {
    for (const TableFrame& table : LoadFrameTable()) {
        SCOPED_TRACE(table.name);
        FrameDefinition def = table.ReadDefinition();
        Bytes frame = BuiltFrame(def, 0);
        const ChecksumCoverage coverage = ChecksumCoverage::Of(def, StandardErrorSink());
        std::vector<VariedField> fields;
        for (size_t at = 0; at < frame.size(); ++at) {
            const bool checksum =
                std::any_of(coverage.GetSums().begin(), coverage.GetSums().end(),
                            [at](const auto& sum) { return at - sum.checksumOffset < 2; });
            if (!checksum) {
                fields.push_back({.bitOffset = at * 8,
                                  .bitCount = 8,
                                  .mode = VariedField::Mode::Random,
                                  .high = 255,
                                  .seed = at});
            }
        }
        const FrameVariator variator(fields, coverage, frame);
        EXPECT_TRUE(variator.IsIncremental());
        for (uint64_t index = 1; index < 200; ++index) {
            variator.Vary(frame, index);
            for (const ChecksumCoverage::Sum& sum : coverage.GetSums())
                ASSERT_EQ(ChecksumAt(frame, sum.checksumOffset),
                          ChecksumCoverage::Compute(sum, frame))
                    << "checksum at " << sum.checksumOffset << ", frame " << index;
        }
    }
}

}  // namespace
