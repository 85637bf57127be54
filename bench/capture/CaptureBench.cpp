// Listing a capture of 100,000 frames, as `frames` does: libpcap's reader
// (how the listing was read before) beside ours, for pcap and pcapng.
#include <benchmark/benchmark.h>
#include <pcap/pcap.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "CaptureFile.h"
#include "CaptureImport.h"
#include "FrameDefinition.h"
#include "FrameImport.h"
#include "FrameSummary.h"
#include "MessageSink.h"
#include "PcapWriter.h"

namespace {

constexpr int64_t kFrames = 100000;

// IPv4 UDP frames whose addresses and ports step, so no two are alike.
FrameDefinition SteppedDefinition() {
    FrameDefinition def;
    def.m_networkLayer = Ipv4;
    def.m_transportLayer = Udp;
    def.m_headers.m_ip.m_srcAddr = 0xC6120001;  // 198.18.0.1, a benchmarking address
    def.m_headers.m_ip.m_dstAddr = 0xC6120002;
    def.m_headers.m_ip.m_srcIncrement = 1;
    def.m_headers.m_udp.m_srcIncrement = 1;
    def.m_headers.m_payload.m_length = "64";
    def.m_headers.m_payload.ConvertToBytes();
    return def;
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutBlock(std::vector<uint8_t>& out, uint32_t type, const std::vector<uint8_t>& body) {
    const uint32_t total = static_cast<uint32_t>(12 + (body.size() + 3) / 4 * 4);
    Put32(out, type);
    Put32(out, total);
    out.insert(out.end(), body.begin(), body.end());
    out.resize(out.size() + (total - 12 - body.size()), 0);
    Put32(out, total);
}

// The same frames as pcapng: a section, an Ethernet interface, enhanced
// packet blocks.
void WritePcapngCopy(const std::string& pcap, const std::string& pcapng) {
    std::vector<uint8_t> file;
    PutBlock(file, 0x0a0d0d0a,
             {0x4D, 0x3C, 0x2B, 0x1A, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    PutBlock(file, 1, {1, 0, 0, 0, 0, 0, 0, 0});
    ReadCaptureFrames(pcap, [&](const CapturedFrame& frame) {
        std::vector<uint8_t> body;
        for (uint32_t field :
             {0u, 0u, 0u, static_cast<uint32_t>(frame.length), frame.originalLength})
            Put32(body, field);
        body.insert(body.end(), frame.bytes, frame.bytes + frame.length);
        PutBlock(file, 6, body);
        return true;
    });
    FILE* out = std::fopen(pcapng.c_str(), "wb");
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
}

struct Captures {
    std::string pcap = "/tmp/quorvelin_capture_bench_" + std::to_string(getpid()) + ".pcap";
    std::string pcapng = pcap + "ng";

    Captures() {
        FrameDefinition def = SteppedDefinition();
        WritePcapFile(pcap, def, kFrames, timeval{1000, 0}, StandardErrorSink());
        WritePcapngCopy(pcap, pcapng);
    }
    ~Captures() {
        unlink(pcap.c_str());
        unlink(pcapng.c_str());
    }
};

const std::string& CapturePath(int pcapng) {
    static const Captures captures;
    return pcapng != 0 ? captures.pcapng : captures.pcap;
}

// What the listing did with libpcap: every frame's entry held until the end.
void BM_ListingThroughLibpcap(benchmark::State& state) {
    const std::string& path = CapturePath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        char error[PCAP_ERRBUF_SIZE];
        pcap_t* capture = pcap_open_offline(path.c_str(), error);
        std::vector<CaptureFrameEntry> frames;
        pcap_pkthdr* header = nullptr;
        const u_char* bytes = nullptr;
        for (int64_t number = 1; pcap_next_ex(capture, &header, &bytes) == 1; ++number) {
            const std::optional<FrameDefinition> def = ImportFrameLayers({bytes, header->caplen});
            frames.push_back({number, header->caplen, def ? SummarizeFrame(*def) : ""});
        }
        pcap_close(capture);
        benchmark::DoNotOptimize(frames.data());
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_ListingThroughLibpcap)
    ->ArgName("pcapng")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The listing now: each entry handed on as it is read.
void BM_ListingStreamed(benchmark::State& state) {
    const std::string& path = CapturePath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ListCaptureFrames(path,
                          [](const CaptureFrameEntry& frame) { benchmark::DoNotOptimize(&frame); });
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_ListingStreamed)->ArgName("pcapng")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The readers alone, without the summaries.
void BM_ReadThroughLibpcap(benchmark::State& state) {
    const std::string& path = CapturePath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        char error[PCAP_ERRBUF_SIZE];
        pcap_t* capture = pcap_open_offline(path.c_str(), error);
        pcap_pkthdr* header = nullptr;
        const u_char* bytes = nullptr;
        while (pcap_next_ex(capture, &header, &bytes) == 1)
            benchmark::DoNotOptimize(bytes);
        pcap_close(capture);
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_ReadThroughLibpcap)->ArgName("pcapng")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadThroughOurReader(benchmark::State& state) {
    const std::string& path = CapturePath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ReadCaptureFrames(path, [](const CapturedFrame& frame) {
            benchmark::DoNotOptimize(frame.bytes);
            return true;
        });
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_ReadThroughOurReader)
    ->ArgName("pcapng")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
