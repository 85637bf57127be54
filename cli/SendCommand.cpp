#include "CliCommands.h"
#include "CommandLine.h"
#include "FrameDefinition.h"
#include "SendSession.h"

int RunSend(const CommandLine& line) {
    FrameDefinition def;
    if (!LoadDefinition(line, def))
        return kExitFailure;
    SendSession session(line.command, line.json);
    const SendResult result = session.Send(def, line.device);
    const int status = session.Report(result);
    if (line.json && !result.Failed())
        PrintJsonLine(SummaryObject("summary", session.LastRun()));
    return status;
}
