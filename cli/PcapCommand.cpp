#include <sys/time.h>

#include <cinttypes>
#include <cstdio>

#include "CliCommands.h"
#include "CommandLine.h"
#include "FrameDefinition.h"
#include "MessageSink.h"
#include "PcapWriter.h"
#include "RunLength.h"

int RunPcap(int argc, char** argv) {
    CommandLine line;
    if (!ParseCommandLine("pcap", argc, argv, "cto", line))
        return kExitUsage;
    if (line.output == nullptr) {
        std::fputs("quorvelin-cli pcap: name the pcap file to write with -o\n", stderr);
        return kExitUsage;
    }
    if (line.count && *line.count == 0) {
        std::fputs("quorvelin-cli pcap: -c needs a frame count of 1 or more\n", stderr);
        return kExitUsage;
    }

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

    timeval now{};
    gettimeofday(&now, nullptr);
    const PcapWriteResult result = WritePcapFile(line.output, def, count, now, StandardErrorSink());
    if (!result.ok) {
        std::fprintf(stderr, "quorvelin-cli pcap: %s\n", result.message.c_str());
        return kExitFailure;
    }
    std::fprintf(stderr, "quorvelin-cli pcap: %" PRId64 " frames written to %s\n",
                 result.framesWritten, line.output);
    return kExitSuccess;
}
