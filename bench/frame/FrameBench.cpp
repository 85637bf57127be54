// Frame assembly and hex dump speed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "FrameDefinition.h"
#include "HexDump.h"
#include "MessageSink.h"

namespace {

// A stepped definition: every frame of a run is rebuilt with its own index.
FrameDefinition SteppedDefinition(int network, int transport, const char* payloadLength) {
    FrameDefinition def;
    def.m_networkLayer = network;
    def.m_transportLayer = transport;
    def.m_headers.m_ip.m_srcAddr = 0xC6120001;  // 198.18.0.1, a benchmarking address
    def.m_headers.m_ip.m_dstAddr = 0xC6120002;
    def.m_headers.m_ip.m_srcIncrement = 1;
    def.m_headers.m_ip.m_dstIncrement = 1;
    def.m_headers.m_udp.m_srcIncrement = 1;
    def.m_headers.m_udp.m_dstIncrement = 1;
    def.m_headers.m_tcp.m_srcIncrement = 1;
    def.m_headers.m_tcp.m_dstIncrement = 1;
    def.m_headers.m_payload.m_length = payloadLength;
    def.m_headers.m_payload.ConvertToBytes();
    return def;
}

void RunBuildFrame(benchmark::State& state, FrameDefinition def) {
    int frameIndex = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(def.BuildFrame(frameIndex++, StandardErrorSink()));
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * def.GetFrameLength());
}

void BM_BuildFrame_Ipv4Udp64(benchmark::State& state) {
    RunBuildFrame(state, SteppedDefinition(Ipv4, Udp, "64"));
}
BENCHMARK(BM_BuildFrame_Ipv4Udp64);

void BM_BuildFrame_Ipv6Tcp1400(benchmark::State& state) {
    RunBuildFrame(state, SteppedDefinition(Ipv6, Tcp, "1400"));
}
BENCHMARK(BM_BuildFrame_Ipv6Tcp1400);

void BM_FormatDump_1MiB(benchmark::State& state) {
    std::vector<uint8_t> bytes(1 << 20);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7);
    for (auto _ : state) {
        std::string text;
        FormatDump(bytes.data(), static_cast<int>(bytes.size()), text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_FormatDump_1MiB)->Unit(benchmark::kMillisecond);

}  // namespace
