// Frames varied in their destination MAC address, their IPv6 source and
// one offset field against the same frames unvaried, sent at interval 0
// through the batched path of a run (slots made in place, transmit ring) on
// one veth pair, short and long frames; runs alternate and the ratio is
// taken pair by pair. It moves into a network namespace of its own first,
// so it needs root; run it under taskset so that it keeps to one CPU.
#include <pcap/pcap.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "BatchSender.h"
#include "FrameDefinition.h"
#include "FrameSlots.h"
#include "MessageSink.h"

namespace {

constexpr int64_t kFrames = 1'000'000;
constexpr int kRounds = 9;
constexpr size_t kBatchFrames = 256;  // as a run sends them
const char* const kDevice = "qv0";

using Clock = std::chrono::steady_clock;

constexpr size_t kIpv6At = 14;
constexpr size_t kUdpAt = kIpv6At + 40;

// IPv6/UDP between documentation addresses; the shortest is 62 bytes.
FrameDefinition Definition(int frameLength) {
    FrameDefinition def;
    def.m_frameCount = 0;
    def.m_intervalMs = 0;
    def.m_networkLayer = Ipv6;
    def.m_headers.m_mac.m_srcAddr = {"02", "51", "56", "00", "00", "01"};
    def.m_headers.m_mac.m_dstAddr = {"02", "51", "56", "00", "00", "02"};
    def.m_headers.m_ip6.m_srcAddr = "2001:db8::1";
    def.m_headers.m_ip6.m_dstAddr = "2001:db8:1::2";
    def.m_headers.m_payload.m_length = std::to_string(frameLength - kUdpAt - 8);
    def.m_headers.m_payload.ConvertToBytes();
    return def;
}

// The destination MAC address counts up, the IPv6 source's interface
// identifier counts up (under the UDP checksum), and four bytes at an
// offset, the UDP ports, take random values (under it too).
std::vector<VariedField> Variations() {
    return {
        {.bitOffset = 0, .bitCount = 48, .first = 0x025156000002, .count = 1 << 20},
        {.bitOffset = (kIpv6At + 8 + 8) * 8, .bitCount = 64, .first = 1, .count = 1ull << 32},
        {.bitOffset = kUdpAt * 8,
         .bitCount = 32,
         .mode = VariedField::Mode::Random,
         .low = 0,
         .high = 0xffffffff,
         .seed = 1},
    };
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The time a run took on the clock and on the CPU.
struct Seconds {
    double wall;
    double cpu;
};

// To send kFrames, slots made and the socket opened included.
std::optional<Seconds> Run(FrameDefinition def, const std::vector<VariedField>& variations,
                           bool& ring) {
    const Clock::time_point start = Clock::now();
    const double cpuStart = CpuSeconds();
    char error[PCAP_ERRBUF_SIZE] = "";
    pcap_t* handle = pcap_open_live(kDevice, def.GetFrameLength(), 1, 1000, error);
    if (handle == nullptr) {
        std::fprintf(stderr, "varied_send_bench: %s\n", error);
        return std::nullopt;
    }
    FrameSlots slots(def, kBatchFrames, StandardErrorSink(), variations);
    BatchSender sender;
    std::string why;
    if (!sender.Open(handle, slots, why)) {
        std::fprintf(stderr, "varied_send_bench: %s\n", why.c_str());
        pcap_close(handle);
        return std::nullopt;
    }
    ring = sender.UsesRing();
    for (int64_t sent = 0; sent < kFrames;) {
        const auto count =
            static_cast<size_t>(std::min<int64_t>(slots.GetSlotCount(), kFrames - sent));
        const BatchSender::Outcome outcome = sender.Send(slots, sent, count);
        if (outcome.refused != 0 || outcome.lost != 0) {
            std::fprintf(stderr, "varied_send_bench: frames refused\n");
            pcap_close(handle);
            return std::nullopt;
        }
        sent += static_cast<int64_t>(outcome.handed);
    }
    pcap_close(handle);
    return Seconds{std::chrono::duration<double>(Clock::now() - start).count(),
                   CpuSeconds() - cpuStart};
}

// "median [lowest, highest]"
std::string Spread(std::vector<double> values, const char* format) {
    std::sort(values.begin(), values.end());
    char text[128];
    const std::string three = std::string(format) + " [" + format + ", " + format + "]";
    std::snprintf(text, sizeof text, three.c_str(), values[values.size() / 2], values.front(),
                  values.back());
    return text;
}

bool EnterPrivateNetwork() {
    if (unshare(CLONE_NEWNET) != 0) {
        std::perror("varied_send_bench: unshare(CLONE_NEWNET) (needs root)");
        return false;
    }
    std::ofstream("/proc/sys/net/ipv6/conf/all/disable_ipv6") << "1\n";
    std::ofstream("/proc/sys/net/ipv6/conf/default/disable_ipv6") << "1\n";
    return std::system(
               "ip link add qv0 type veth peer name qv1 && ip link set lo up && "
               "ip link set qv0 up && ip link set qv1 up") == 0;
}

std::string CpuText() {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    sched_getaffinity(0, sizeof cpus, &cpus);
    std::string text;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &cpus))
            text += (text.empty() ? "" : ",") + std::to_string(cpu);
    }
    return text;
}

}  // namespace

int main() {
    if (!EnterPrivateNetwork())
        return 2;
    std::printf("%lld frames per run at interval 0, one veth pair, CPU %s; %d rounds\n",
                static_cast<long long>(kFrames), CpuText().c_str(), kRounds);
    const std::vector<VariedField> variations = Variations();
    for (const int length : {62, 1514}) {
        const FrameDefinition def = Definition(length);
        std::vector<double> plain;
        std::vector<double> varied;
        std::vector<double> ratios;
        std::vector<double> plainCpu;
        std::vector<double> variedCpu;
        std::vector<double> cpuRatios;
        bool ring = false;
        for (int round = 0; round < kRounds; ++round) {
            // Alternating which goes first, so that neither always meets the
            // machine's busy moments second.
            std::optional<Seconds> a;
            std::optional<Seconds> b;
            if (round % 2 == 0) {
                a = Run(def, {}, ring);
                b = Run(def, variations, ring);
            } else {
                b = Run(def, variations, ring);
                a = Run(def, {}, ring);
            }
            if (!a || !b)
                return 1;
            plain.push_back(kFrames / a->wall);
            varied.push_back(kFrames / b->wall);
            ratios.push_back(a->wall / b->wall);
            plainCpu.push_back(kFrames / a->cpu);
            variedCpu.push_back(kFrames / b->cpu);
            cpuRatios.push_back(a->cpu / b->cpu);
        }
        std::printf("%d-byte IPv6/UDP frames (%s); median [lowest, highest]\n", length,
                    ring ? "transmit ring" : "sendmmsg");
        std::printf("  unvaried %s frames/s, %s frames per CPU second\n",
                    Spread(plain, "%.0f").c_str(), Spread(plainCpu, "%.0f").c_str());
        std::printf("  varied   %s frames/s, %s frames per CPU second\n",
                    Spread(varied, "%.0f").c_str(), Spread(variedCpu, "%.0f").c_str());
        std::printf(
            "  varied/unvaried pair by pair: %s by the clock (target >= 0.80), %s by the CPU\n",
            Spread(ratios, "%.3f").c_str(), Spread(cpuRatios, "%.3f").c_str());
    }
    return 0;
}
