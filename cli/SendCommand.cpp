#include "CliCommands.h"
#include "CommandLine.h"
#include "FrameDefinition.h"
#include "SendSession.h"

int RunSend(const CommandLine& line) {
    FrameDefinition def;
    if (!LoadDefinition(line, def))
        return kExitFailure;
    SendOptions options;
    if (line.rate)
        options.framesPerSecond = *line.rate;
    SendSession session(line.command);
    return session.Report(session.Send(def, line.device, options));
}
