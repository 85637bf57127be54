#include <sys/time.h>

#include <atomic>
#include <csignal>
#include <string>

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

int RunPcap(const CommandLine& line) {
    if (OutputIsTheInput(line, "frame definition file"))
        return kExitUsage;

    FrameDefinition def;
    if (!LoadDefinition(line, def))
        return kExitFailure;
    const int64_t count = FramesOfRun(def.m_frameCount);
    if (count == 0) {
        Say(line, Shown(*line.file) +
                      " sends until stopped (frame count 0); give the number of frames "
                      "with -c");
        return kExitUsage;
    }

    StopOnSignals();
    timeval now{};
    gettimeofday(&now, nullptr);
    const PcapWriteResult result = WritePcapFile(*line.output, def, count, now, StandardErrorSink(),
                                                 [](int64_t) { return !g_stopRequested.load(); });
    if (!result.ok) {
        Say(line, ShownMessage(result.message, *line.output));
        return kExitFailure;
    }
    Say(line, std::to_string(result.framesWritten) + " frames written to " + Shown(*line.output));
    return kExitSuccess;
}
