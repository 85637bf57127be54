// How well quorvelin-cli keeps a rate, as the receiving end of a veth pair
// sees it: --rate 10Mbit over 10 s (bits between the first and the last
// frame captured on the peer, over their time), --rate 25% of the veth's
// reported speed, and the gaps between frames at 100000 frames/s (median
// and 99th percentile of the captured time stamps' differences, and the
// frames of the first millisecond, where a late start shows), for each
// quorvelin-cli given, alternating. It moves into a network namespace of its
// own first (needs root) and never sends on this machine's interfaces.
// Usage: rate_bench [LABEL=CLI_PATH...]   (default: this tree's quorvelin-cli)
#include <fcntl.h>
#include <pcap/pcap.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BenchNetwork.h"
#include "FrameDefinition.h"
#include "LinkSpeed.h"

extern char** environ;

namespace {

const char* const kDevice = "qv0";
const char* const kPeer = "qv1";
constexpr int kRounds = 3;

struct Cli {
    std::string label;
    std::string path;
};

int SenderCpu() {
    const char* cpu = std::getenv("QV_BENCH_CPU");
    return cpu != nullptr ? std::atoi(cpu) : 0;
}

// Another CPU than the sender's, when there is one.
int CaptureCpu() {
    const int cpus = static_cast<int>(std::thread::hardware_concurrency());
    return cpus > 1 ? (SenderCpu() + 1) % cpus : SenderCpu();
}

void PinTo(int cpu) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof set, &set);
}

// The time stamps (ns) and lengths of the frames arriving on the peer, taken
// on a thread of its own while the sender runs.
class PeerCapture {
public:
    PeerCapture() {
        char error[PCAP_ERRBUF_SIZE] = "";
        m_handle = pcap_create(kPeer, error);
        pcap_set_snaplen(m_handle, 64);
        pcap_set_immediate_mode(m_handle, 1);
        pcap_set_buffer_size(m_handle, 256 << 20);
        pcap_set_tstamp_precision(m_handle, PCAP_TSTAMP_PRECISION_NANO);
        pcap_set_timeout(m_handle, 100);
        if (pcap_activate(m_handle) < 0) {
            std::fprintf(stderr, "rate_bench: capture: %s\n", pcap_geterr(m_handle));
            std::exit(2);
        }
        bpf_program filter{};
        pcap_compile(m_handle, &filter, "ether src 02:51:56:00:00:01", 1, PCAP_NETMASK_UNKNOWN);
        pcap_setfilter(m_handle, &filter);
        pcap_freecode(&filter);
        m_thread = std::thread([this] {
            PinTo(CaptureCpu());
            while (!m_stop.load()) {
                pcap_dispatch(m_handle, -1, &PeerCapture::OnFrame, reinterpret_cast<u_char*>(this));
            }
        });
    }
    ~PeerCapture() { pcap_close(m_handle); }

    // After the frames have had time to arrive: in immediate mode a read
    // waits for the next frame, so it is broken off.
    void Finish() {
        m_stop.store(true);
        pcap_breakloop(m_handle);
        m_thread.join();
        pcap_stat stats{};
        if (pcap_stats(m_handle, &stats) == 0)
            m_dropped = stats.ps_drop;
    }

    std::vector<int64_t> times;
    std::vector<int> lengths;
    unsigned m_dropped = 0;

private:
    static void OnFrame(u_char* user, const pcap_pkthdr* header, const u_char*) {
        auto* self = reinterpret_cast<PeerCapture*>(user);
        self->times.push_back(int64_t(header->ts.tv_sec) * 1000000000 + header->ts.tv_usec);
        self->lengths.push_back(static_cast<int>(header->len));
    }

    pcap_t* m_handle = nullptr;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

struct Sent {
    bool ok = false;
    std::string err;
};

Sent RunCli(const Cli& cli, const std::string& file, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {cli.path, "send", file, "-i", kDevice, "--lang", "en"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string log = "/tmp/rate_bench.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    Sent sent;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        sent.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(log);
    sent.err.assign(std::istreambuf_iterator<char>(in), {});
    unlink(log.c_str());
    return sent;
}

// The last line of what the run printed: its final text.
std::string LastLine(const std::string& err) {
    std::string text = err;
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

struct Measured {
    size_t frames = 0;
    double bitsPerSecond = 0;  // of the frames, wire overhead counted when asked
    double seconds = 0;        // first frame to last
    unsigned dropped = 0;
    std::string finalText;
};

Measured Measure(const Cli& cli, const std::string& file, const std::vector<std::string>& extra,
                 bool wireOverhead) {
    PeerCapture capture;
    const Sent sent = RunCli(cli, file, extra);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    capture.Finish();
    Measured m;
    m.finalText = LastLine(sent.err);
    if (!sent.ok)
        m.finalText = "failed: " + sent.err;
    m.frames = capture.times.size();
    m.dropped = capture.m_dropped;
    if (m.frames < 2)
        return m;
    double bits = 0;
    // Every frame but the last fills the time between the first and the last.
    for (size_t i = 0; i + 1 < m.frames; ++i)
        bits += 8.0 * (wireOverhead ? std::max(capture.lengths[i], 60) + 24 : capture.lengths[i]);
    m.seconds = double(capture.times.back() - capture.times.front()) / 1e9;
    m.bitsPerSecond = bits / m.seconds;
    return m;
}

struct Gaps {
    size_t frames = 0;
    double medianUs = 0;
    double p99Us = 0;
    double meanUs = 0;
    unsigned dropped = 0;
    // In the millisecond from the first frame: 100 when the run starts at
    // its pace, more when it starts with a burst.
    size_t firstMillisecond = 0;
};

Gaps MeasureGaps(const Cli& cli, const std::string& file) {
    PeerCapture capture;
    const Sent sent = RunCli(cli, file, {"--rate", "100000"});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    capture.Finish();
    Gaps g;
    g.frames = capture.times.size();
    g.dropped = capture.m_dropped;
    if (!sent.ok || g.frames < 3)
        return g;
    std::vector<double> gaps;
    for (size_t i = 1; i < g.frames; ++i)
        gaps.push_back(double(capture.times[i] - capture.times[i - 1]) / 1000);
    g.meanUs = double(capture.times.back() - capture.times.front()) / 1000 / double(gaps.size());
    while (g.firstMillisecond < g.frames &&
           capture.times[g.firstMillisecond] - capture.times.front() < 1000000)
        ++g.firstMillisecond;
    std::sort(gaps.begin(), gaps.end());
    g.medianUs = gaps[gaps.size() / 2];
    g.p99Us = gaps[gaps.size() * 99 / 100];
    return g;
}

std::string LoadText() {
    std::ifstream in("/proc/loadavg");
    std::string text;
    std::getline(in, text);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Cli> clis;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t equals = arg.find('=');
        if (equals == std::string::npos)
            clis.push_back({arg, arg});
        else
            clis.push_back({arg.substr(0, equals), arg.substr(equals + 1)});
    }
    if (clis.empty())
        clis.push_back({"this tree", QV_CLI_PATH});
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as it comes
    if (!EnterPrivateNetwork("rate_bench"))
        return 2;
    // quorvelin-cli inherits the CPU; the capture takes another.
    PinTo(SenderCpu());
    std::printf("load average before: %s; %u CPUs online; sender on CPU %d, capture on CPU %d\n",
                LoadText().c_str(), std::thread::hardware_concurrency(), SenderCpu(), CaptureCpu());

    // 60-byte frames at 10 Mbit/s: 20833 a second, 10 s.
    const std::string tenMbit =
        SaveBenchDefinition("rate_bench", "10mbit", BenchDefinition(60, 208334));
    // 1514-byte frames at 25 % of the veth's speed, 2 s worth at 10 Gbit/s.
    const std::string quarter =
        SaveBenchDefinition("rate_bench", "quarter", BenchDefinition(1514, 400000));
    // 100000 frames a second for 2 s.
    const std::string gapsFile =
        SaveBenchDefinition("rate_bench", "gaps", BenchDefinition(60, 200000));

    const std::optional<int> speed = LinkSpeedMbit(kDevice);
    std::printf("veth %s reports %s\n\n", kDevice,
                speed ? (std::to_string(*speed) + " Mbit/s").c_str() : "no speed");

    for (int round = 0; round < kRounds; ++round) {
        for (const Cli& cli : clis) {
            const Gaps g = MeasureGaps(cli, gapsFile);
            std::printf(
                "[%s] --rate 100000, 60-byte frames: %zu captured (%u dropped), gaps median "
                "%.2f us, 99th percentile %.2f us, mean %.3f us; %zu in the first ms\n",
                cli.label.c_str(), g.frames, g.dropped, g.medianUs, g.p99Us, g.meanUs,
                g.firstMillisecond);
        }
    }
    for (int round = 0; round < kRounds; ++round) {
        for (const Cli& cli : clis) {
            const Measured m = Measure(cli, tenMbit, {"--rate", "10Mbit"}, false);
            std::printf(
                "[%s] --rate 10Mbit, 60-byte frames: %zu captured (%u dropped) over %.3f s: "
                "%.4f Mbit/s at the peer (%+.3f %%; target within 1 %%)\n    final text: %s\n",
                cli.label.c_str(), m.frames, m.dropped, m.seconds, m.bitsPerSecond / 1e6,
                100 * (m.bitsPerSecond - 1e7) / 1e7, m.finalText.c_str());
        }
    }
    for (const Cli& cli : clis) {
        const Measured m = Measure(cli, quarter, {"--rate", "25%"}, true);
        const double asked = speed ? *speed * 1e6 / 4 : 0;
        std::printf(
            "[%s] --rate 25%%, 1514-byte frames: %zu captured (%u dropped) over %.3f s: %.1f "
            "Mbit/s on the wire at the peer, asked %.1f\n    final text: %s\n",
            cli.label.c_str(), m.frames, m.dropped, m.seconds, m.bitsPerSecond / 1e6, asked / 1e6,
            m.finalText.c_str());
    }
    std::printf("load average after: %s\n", LoadText().c_str());
    for (const std::string& file : {tenMbit, quarter, gapsFile})
        unlink(file.c_str());
    return 0;
}
