// Sending at interval 0 on one veth pair and one CPU: quorvelin-cli send
// against trafgen (when installed) with 60- and 1514-byte frames, each pair
// of runs back to back in alternating order and the ratio taken pair by
// pair, so that the machine's slow and busy moments fall on both alike;
// stepped against unstepped the same way; then the accuracy of --rate. It
// moves into a network namespace of its own first, so it needs root; run it
// under taskset so that every program shares one CPU.
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BenchNetwork.h"
#include "DefinitionFile.h"
#include "FrameDefinition.h"
#include "MessageSink.h"

extern char** environ;

namespace {

// Runs long enough that start-up is a small part of a whole program's time.
constexpr int kFrames = 1000000;
constexpr int kPairs = 7;
constexpr int kRatedFrames = 500000;
constexpr double kRate = 100000;  // 5 s
constexpr int kSlowFrames = 2000;
constexpr double kSlowRate = 1000;  // 2 s
const char* const kDevice = "qv0";

using Clock = std::chrono::steady_clock;

FrameDefinition Definition(int frameLength, bool stepped) {
    FrameDefinition def = BenchDefinition(frameLength, kFrames);
    // Ports and the checksums over them step; the addresses stay, since a
    // million of them would leave 198.18.0.0/15.
    if (stepped) {
        def.m_headers.m_udp.m_srcIncrement = 1;
        def.m_headers.m_udp.m_dstIncrement = 7;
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

// One program run to its end, its standard error kept.
struct ProgramRun {
    bool ok = false;
    double seconds = 0;
    double cpuSeconds = 0;
    std::vector<long> residentKb;  // sampled every 10 ms
    long maxResidentKb = 0;
    std::string err;
};

ProgramRun RunProgram(std::vector<std::string> args) {
    ProgramRun run;
    const std::string log = TempDir() + "/send_bench.log";
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    // The end is seen as it happens, not at the next sample: a run of 131072
    // frames lasts under 100 ms, and sleeping 10 ms between looks made its
    // time a multiple of 10 ms.
    const auto exited = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    pollfd end{exited, POLLIN, 0};
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (const long kb = ResidentKb(pid))
            run.residentKb.push_back(kb);
        if (exited < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        else
            poll(&end, 1, 10);
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (exited >= 0)
        close(exited);
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.maxResidentKb = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::ifstream in(log);
    run.err.assign(std::istreambuf_iterator<char>(in), {});
    unlink(log.c_str());
    return run;
}

bool HasTrafgen() {
    return std::system("command -v trafgen >/dev/null 2>&1") == 0;
}

// trafgen with one CPU and its default (qdisc-bypassing TX ring) path, the
// same bytes as the unstepped definition.
std::optional<double> Trafgen(FrameDefinition def) {
    const int length = def.GetFrameLength();
    const uint8_t* frame = def.BuildFrame(0, StandardErrorSink());
    std::string packet = "{";
    for (int i = 0; i < length; ++i) {
        char byte[8];
        std::snprintf(byte, sizeof byte, "%s0x%02x", i == 0 ? " " : ", ", frame[i]);
        packet += byte;
    }
    packet += " }";
    const ProgramRun run = RunProgram({"trafgen", "--dev", kDevice, "--cpus", "1", "--num",
                                       std::to_string(kFrames), "--no-cpu-stats", packet});
    if (!run.ok) {
        std::fprintf(stderr, "send_bench: trafgen failed:\n%s\n", run.err.c_str());
        return std::nullopt;
    }
    return kFrames / run.seconds;
}

ProgramRun CliSend(const std::string& file, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {QV_CLI_PATH, "send", file, "-i", kDevice};
    args.insert(args.end(), extra.begin(), extra.end());
    ProgramRun run = RunProgram(args);
    if (!run.ok)
        std::fprintf(stderr, "send_bench: quorvelin-cli send failed:\n%s\n", run.err.c_str());
    return run;
}

struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};

Spread SpreadOf(std::vector<double> values) {
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

// The resident set over the middle half of a run, start-up and the closing
// unmap aside.
std::string ResidentText(const ProgramRun& run) {
    const std::vector<long>& s = run.residentKb;
    if (s.size() < 4)
        return "too short to sample";
    const auto [low, high] = std::minmax_element(s.begin() + static_cast<long>(s.size() / 4),
                                                 s.end() - static_cast<long>(s.size() / 4));
    char text[128];
    std::snprintf(text, sizeof text, "%ld to %ld kB over %zu samples, peak %ld kB", *low, *high,
                  s.size() - 2 * (s.size() / 4), run.maxResidentKb);
    return text;
}

// The "Average N frames/s" line quorvelin-cli prints at the end, in
// whichever language the environment chose.
double AverageRate(const std::string& err) {
    for (const std::string word : {"平均 ", "Average "}) {
        if (const size_t at = err.rfind(word); at != std::string::npos)
            return std::atof(err.c_str() + at + word.size());
    }
    return 0;
}

}  // namespace

int main() {
    if (!EnterPrivateNetwork("send_bench"))
        return 2;
    const bool trafgen = HasTrafgen();
    const int lengths[] = {60, 1514};
    std::map<int, std::string> unsteppedFiles;
    std::map<int, std::string> steppedFiles;
    for (const int length : lengths) {
        unsteppedFiles[length] = SaveBenchDefinition("send_bench", "u" + std::to_string(length),
                                                     Definition(length, false));
        steppedFiles[length] = SaveBenchDefinition("send_bench", "s" + std::to_string(length),
                                                   Definition(length, true));
    }

    // Frames a second over each whole program, start-up included, and the
    // ratios of the pairs.
    std::map<std::string, std::vector<double>> rates;
    std::map<std::string, std::vector<double>> ratios;
    std::map<std::string, ProgramRun> lastRuns;
    const auto cliRate = [&](const std::string& name, const std::string& file) {
        const ProgramRun run = CliSend(file);
        if (!run.ok)
            std::exit(1);
        lastRuns[name] = run;
        return kFrames / run.seconds;
    };
    // Even pairs run unstepped, stepped, trafgen; odd ones trafgen,
    // stepped, unstepped: each ratio's two runs swap order from pair to pair.
    for (int pair = 0; pair < kPairs; ++pair) {
        for (const int length : lengths) {
            const std::string size = std::to_string(length);
            const std::string unstepped = "unstepped " + size;
            const std::string stepped = "stepped " + size;
            const std::string other = "trafgen " + size;
            std::map<std::string, double> rate;
            const auto run = [&](const std::string& name) {
                if (name == other) {
                    if (const std::optional<double> t = Trafgen(Definition(length, false)))
                        rate[name] = *t;
                } else {
                    rate[name] = cliRate(
                        name, name == stepped ? steppedFiles[length] : unsteppedFiles[length]);
                }
            };
            std::vector<std::string> order = {unstepped, stepped};
            if (trafgen)
                order.push_back(other);
            if (pair % 2 != 0)
                std::reverse(order.begin(), order.end());
            for (const std::string& name : order)
                run(name);
            for (const auto& [name, value] : rate)
                rates[name].push_back(value);
            ratios["c/b " + size].push_back(rate[stepped] / rate[unstepped]);
            if (rate.count(other) != 0)
                ratios["b/t " + size].push_back(rate[unstepped] / rate[other]);
        }
    }

    std::printf(
        "\nInterval 0, one veth pair, CPU %s; %d frames a run over the whole program's time, "
        "start-up included; median of %d pairs [lowest, highest]\n",
        CpuText().c_str(), kFrames, kPairs);
    const auto row = [&](const std::string& name, const char* what) {
        const Spread spread = SpreadOf(rates[name]);
        std::printf("  %-36s %9.0f [%.0f, %.0f] frames/s\n", what, spread.median, spread.low,
                    spread.high);
    };
    const auto ratio = [&](const std::string& name, const char* what, const char* target) {
        const Spread spread = SpreadOf(ratios[name]);
        std::printf("      %s, pair by pair: %.2f [%.2f, %.2f]%s\n", what, spread.median,
                    spread.low, spread.high, target);
    };
    for (const int length : lengths) {
        const std::string size = std::to_string(length);
        std::printf("%d-byte frames\n", length);
        if (trafgen)
            row("trafgen " + size, "(t) trafgen --cpus 1");
        else
            std::printf("  (t) trafgen is not installed (netsniff-ng)\n");
        row("unstepped " + size, "(b) quorvelin-cli send, unstepped");
        row("stepped " + size, "(c) quorvelin-cli send, ports stepped");
        if (trafgen)
            ratio("b/t " + size, "b/t", " (target >= 1.4)");
        ratio("c/b " + size, "c/b", " (target >= 0.80)");
        for (const char* kind : {"unstepped ", "stepped "}) {
            const ProgramRun& run = lastRuns[kind + size];
            std::printf("      %sresident memory: %s\n", kind, ResidentText(run).c_str());
        }
    }

    std::printf("\n--rate, unstepped 60-byte frames (median of 3 [lowest, highest])\n");
    for (const auto& [frames, rate] : {std::pair{kRatedFrames, kRate}, {kSlowFrames, kSlowRate}}) {
        FrameDefinition def = Definition(60, false);
        def.m_frameCount = frames;
        const std::string file = SaveBenchDefinition("send_bench", "rated", def);
        std::vector<double> achieved;
        std::vector<double> wall;
        std::vector<double> cpu;
        ProgramRun last;
        for (int i = 0; i < 3; ++i) {
            last = CliSend(file, {"--rate", std::to_string(static_cast<long>(rate))});
            if (!last.ok)
                return 1;
            achieved.push_back(AverageRate(last.err));
            wall.push_back(frames / last.seconds);
            cpu.push_back(100 * last.cpuSeconds / last.seconds);
        }
        const Spread a = SpreadOf(achieved);
        const Spread w = SpreadOf(wall);
        const Spread c = SpreadOf(cpu);
        std::printf(
            "  asked %.0f frames/s for %d frames: the run's own average %.1f [%.1f, %.1f] "
            "(%+.3f%%; target within 1%%)\n",
            rate, frames, a.median, a.low, a.high, 100 * (a.median - rate) / rate);
        std::printf(
            "      whole program %.1f frames/s; CPU %.1f%% [%.1f, %.1f] of one core; "
            "resident memory: %s\n",
            w.median, c.median, c.low, c.high, ResidentText(last).c_str());
        unlink(file.c_str());
    }
    for (const auto& files : {unsteppedFiles, steppedFiles}) {
        for (const auto& [length, file] : files)
            unlink(file.c_str());
    }
    return 0;
}
