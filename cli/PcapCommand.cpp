#include <sys/time.h>

#include <atomic>
#include <cinttypes>
#include <csignal>
#include <cstdio>

#include "CliCommands.h"
#include "CommandLine.h"
#include "FrameDefinition.h"
#include "MessageSink.h"
#include "PcapWriter.h"
#include "RunLength.h"

namespace {

std::atomic<bool> g_stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

// Ctrl+C, a closed terminal or a kill end the writing before the next frame,
// so that the writer can leave the old output as it was.
void StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { g_stopRequested.store(true); };
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

}  // namespace

int RunPcap(int argc, char** argv) {
    CommandLine line;
    if (!ParseCommandLine("pcap", argc, argv, "cto", line, "a frame definition file",
                          /*minimumCount=*/1)) {
        return kExitUsage;
    }
    if (line.output == nullptr) {
        std::fputs("quorvelin-cli pcap: name the pcap file to write with -o\n", stderr);
        return kExitUsage;
    }
    if (OutputIsTheInput("pcap", line, "frame definition file"))
        return kExitUsage;

    FrameDefinition def;
    if (!LoadDefinition("pcap", line, def))
        return kExitFailure;
    const int64_t count = FramesOfRun(def.m_frameCount);
    if (count == 0) {
        std::fprintf(stderr,
                     "quorvelin-cli pcap: %s sends until stopped (frame count 0); "
                     "give the number of frames with -c\n",
                     line.file);
        return kExitUsage;
    }

    StopOnSignals();
    timeval now{};
    gettimeofday(&now, nullptr);
    const PcapWriteResult result = WritePcapFile(line.output, def, count, now, StandardErrorSink(),
                                                 [](int64_t) { return !g_stopRequested.load(); });
    if (!result.ok) {
        std::fprintf(stderr, "quorvelin-cli pcap: %s\n", result.message.c_str());
        return kExitFailure;
    }
    std::fprintf(stderr, "quorvelin-cli pcap: %" PRId64 " frames written to %s\n",
                 result.framesWritten, line.output);
    return kExitSuccess;
}
