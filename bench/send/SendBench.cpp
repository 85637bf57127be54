// Throughput of sending at interval 0: a bare pcap_sendpacket loop against
// quorvelin-cli send, unstepped and stepped, on the same veth interface.
// It makes its own network namespace first, so it needs root.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pcap/pcap.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "DefinitionFile.h"
#include "FrameDefinition.h"
#include "MessageSink.h"

extern char** environ;

namespace {

constexpr int kFrames = 500000;
constexpr int kPayloadLength = 18;  // 14 + 20 + 8 + 18 = 60 bytes
const char* const kDevice = "qv0";

using Clock = std::chrono::steady_clock;

struct Figures {
    std::vector<double> framesPerSecond;
    std::vector<long> rssSamplesKb;  // of the last repetition
    long maxRssKb = 0;
    std::string lastProgress;
};
std::map<std::string, Figures> g_figures;

FrameDefinition SixtyByteDefinition(bool stepped) {
    FrameDefinition def;
    def.m_frameCount = kFrames;
    def.m_intervalMs = 0;
    def.m_headers.m_mac.m_srcAddr = {"02", "51", "56", "00", "00", "01"};
    def.m_headers.m_mac.m_dstAddr = {"02", "51", "56", "00", "00", "02"};
    def.m_headers.m_ip.m_srcAddr = 0xC6120001;  // 198.18.0.1, a benchmarking address
    def.m_headers.m_ip.m_dstAddr = 0xC6120002;
    def.m_headers.m_payload.m_length = std::to_string(kPayloadLength);
    def.m_headers.m_payload.ConvertToBytes();
    // Stepping the ports rebuilds every frame as stepping the addresses would;
    // no benchmarking range holds the addresses of kFrames steps.
    if (stepped) {
        def.m_headers.m_udp.m_srcIncrement = 1;
        def.m_headers.m_udp.m_dstIncrement = 1;
    }
    return def;
}

std::string TempDir() {
    const char* dir = std::getenv("TMPDIR");
    return dir != nullptr ? dir : "/tmp";
}

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

// What any program sending these frames does: open, send each, close. The
// loop alone is timed too, for reference.
void BareSendpacket(benchmark::State& state) {
    FrameDefinition def = SixtyByteDefinition(false);
    const int length = def.GetFrameLength();
    const uint8_t* frame = def.BuildFrame(0, StandardErrorSink());
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        char error[PCAP_ERRBUF_SIZE] = "";
        pcap_t* handle = pcap_open_live(kDevice, length, 1, 1000, error);
        if (handle == nullptr) {
            state.SkipWithError(error);
            return;
        }
        const Clock::time_point loopStart = Clock::now();
        int refused = 0;
        for (int i = 0; i < kFrames; ++i)
            refused += pcap_sendpacket(handle, frame, length) != 0;
        const Clock::time_point loopEnd = Clock::now();
        pcap_close(handle);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const double loopSeconds = std::chrono::duration<double>(loopEnd - loopStart).count();
        state.SetIterationTime(seconds);
        state.counters["fps"] = kFrames / seconds;
        state.counters["loop_fps"] = kFrames / loopSeconds;
        state.counters["refused"] = refused;
        g_figures["a"].framesPerSecond.push_back(kFrames / seconds);
        g_figures["a-loop"].framesPerSecond.push_back(kFrames / loopSeconds);
    }
}

void CliSend(benchmark::State& state, bool stepped) {
    const std::string name = stepped ? "c" : "b";
    const std::string file = TempDir() + "/send_bench_" + name + ".qvf";
    FrameDefinition def = SixtyByteDefinition(stepped);
    if (!SaveDefinitionFile(file, def).ok) {
        state.SkipWithError("cannot write the definition file");
        return;
    }
    const std::string log = TempDir() + "/send_bench_" + name + ".log";
    for (auto _ : state) {
        std::vector<std::string> args = {QV_CLI_PATH, "send", file, "-i", kDevice};
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        const Clock::time_point start = Clock::now();
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            state.SkipWithError("cannot start quorvelin-cli");
            return;
        }
        std::vector<long> samples;
        int status = 0;
        rusage usage{};
        while (wait4(pid, &status, WNOHANG, &usage) == 0) {
            if (const long kb = ResidentKb(pid))
                samples.push_back(kb);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("quorvelin-cli send failed; see its log");
            return;
        }
        Figures& figures = g_figures[name];
        figures.framesPerSecond.push_back(kFrames / seconds);
        figures.rssSamplesKb = samples;
        figures.maxRssKb = std::max(figures.maxRssKb, usage.ru_maxrss);
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            figures.lastProgress = line;
        state.counters["fps"] = kFrames / seconds;
        state.counters["max_rss_kb"] = static_cast<double>(usage.ru_maxrss);
    }
    unlink(file.c_str());
    unlink(log.c_str());
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void PrintSummary() {
    const double a = Median(g_figures["a"].framesPerSecond);
    const double b = Median(g_figures["b"].framesPerSecond);
    const double c = Median(g_figures["c"].framesPerSecond);
    std::printf("\n%d frames of 60 bytes at interval 0 on a veth pair (median of %zu runs)\n",
                kFrames, g_figures["a"].framesPerSecond.size());
    const double loop = Median(g_figures["a-loop"].framesPerSecond);
    std::printf("  (a) bare pcap_sendpacket loop, with open and close %10.0f frames/s\n", a);
    std::printf(
        "      the loop alone                                 %10.0f frames/s"
        "  (b/loop = %.3f, c/loop = %.3f)\n",
        loop, loop > 0 ? b / loop : 0, loop > 0 ? c / loop : 0);
    std::printf(
        "  (b) quorvelin-cli send, unstepped (whole process)   %10.0f frames/s  b/a = %.3f (target "
        ">= 0.90)\n",
        b, a > 0 ? b / a : 0);
    std::printf(
        "  (c) quorvelin-cli send, stepped (whole process)     %10.0f frames/s  c/a = %.3f (target "
        ">= 0.75)\n",
        c, a > 0 ? c / a : 0);
    for (const char* name : {"b", "c"}) {
        const Figures& figures = g_figures[name];
        const std::vector<long>& s = figures.rssSamplesKb;
        if (s.size() < 4)
            continue;
        // Start-up and the closing unmap aside: the samples of the middle half.
        const auto [low, high] = std::minmax_element(s.begin() + static_cast<long>(s.size() / 4),
                                                     s.end() - static_cast<long>(s.size() / 4));
        std::printf(
            "  (%s) resident memory over the middle half of the run (%zu of %zu samples): "
            "%ld to %ld kB; peak %ld kB\n",
            name, s.size() - 2 * (s.size() / 4), s.size(), *low, *high, figures.maxRssKb);
        std::printf("      final progress text: %s\n", figures.lastProgress.c_str());
    }
}

// Moves the process into a network namespace of its own holding a veth pair
// (qv0 -> qv1): nothing it sends can reach this machine's interfaces.
bool EnterPrivateNetwork() {
    if (unshare(CLONE_NEWNET) != 0) {
        std::perror("send_bench: unshare(CLONE_NEWNET) (needs root)");
        return false;
    }
    std::ofstream("/proc/sys/net/ipv6/conf/all/disable_ipv6") << "1\n";
    std::ofstream("/proc/sys/net/ipv6/conf/default/disable_ipv6") << "1\n";
    return std::system(
               "ip link add qv0 type veth peer name qv1 && ip link set lo up && "
               "ip link set qv0 up && ip link set qv1 up") == 0;
}

}  // namespace

BENCHMARK(BareSendpacket)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CliSend, unstepped, false)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CliSend, stepped, true)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (!EnterPrivateNetwork())
        return 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    return 0;
}
