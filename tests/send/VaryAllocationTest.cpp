// Replaces the global operator new to count allocations; kept in its own
// executable so no other test pays for it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "FrameDefinition.h"
#include "FrameSlots.h"
#include "MessageSink.h"

namespace {
std::atomic<long> g_allocations{0};
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Varied fields over stepped ones, under both IPv4/UDP checksums.
TEST(VaryAllocationTest, MakingVariedFramesAllocatesNothing) {
    FrameDefinition def;
    def.m_headers.m_ip.m_srcAddr = 0xc6120001;  // 198.18.0.1
    def.m_headers.m_ip.m_dstAddr = 0xc6130001;  // 198.19.0.1
    def.m_headers.m_ip.m_srcIncrement = 1;
    def.m_headers.m_udp.m_srcIncrement = 1;
    const std::vector<VariedField> fields = {
        {.bitOffset = 0, .bitCount = 48, .first = 0x025156000002, .count = 1000},
        {.bitOffset = (14 + 8) * 8,
         .bitCount = 8,
         .mode = VariedField::Mode::Random,
         .low = 1,
         .high = 255,
         .seed = 3},
        {.bitOffset = (14 + 20 + 8 + 1) * 8,
         .bitCount = 64,
         .first = 5,
         .step = 7,
         .count = 1ull << 40},
    };
    FrameSlots slots(def, 64, StandardErrorSink(), fields);
    ASSERT_EQ(slots.GetWay(), FrameSlots::Way::Varied);
    const long before = g_allocations.load();
    ASSERT_GT(before, 0) << "the counter sees no allocation";
    for (int64_t batch = 0; batch < 100; ++batch)
        slots.Fill(batch * 64, 64);
    EXPECT_EQ(g_allocations.load(), before);
}

}  // namespace
