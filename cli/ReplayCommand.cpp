#include "CaptureReplay.h"
#include "CliCommands.h"
#include "CommandLine.h"
#include "JsonLines.h"
#include "SendSession.h"

int RunReplay(const CommandLine& line) {
    if (line.topSpeed && line.speed) {
        Say(line, "--speed and --topspeed may not be given together");
        return kExitUsage;
    }
    if (line.rate && (line.topSpeed || line.speed)) {
        Say(line, "--rate may not be given with --speed or --topspeed");
        return kExitUsage;
    }
    if (!line.rate && (line.burst || line.wireOverhead)) {
        Say(line, "--burst and --wire-overhead need --rate");
        return kExitUsage;
    }
    ReplayOptions options;
    options.path = *line.file;
    options.firstFrame = line.firstFrame;
    options.lastFrame = line.lastFrame;
    options.loops = line.loops;
    options.topSpeed = line.topSpeed;
    options.speed = line.speed.value_or(1);
    ApplyRate(line, options.rate);
    SendSession session(line.command, line.json);
    const SendResult result = session.Replay(options, line.device);
    const int status = session.Report(result);
    if (line.json && !result.Failed())
        PrintJsonLine(SummaryObject("summary", session.LastRun()));
    return status;
}
