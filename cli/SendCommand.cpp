#include "CliCommands.h"
#include "CommandLine.h"
#include "FrameDefinition.h"
#include "SendSession.h"

int RunSend(int argc, char** argv) {
    CommandLine line;
    if (!ParseCommandLine("send", argc, argv, "cti", line) || !HasDevice("send", line))
        return kExitUsage;
    FrameDefinition def;
    if (!LoadDefinition("send", line, def))
        return kExitFailure;
    SendSession session("send");
    return session.Report(session.Send(def, line.device));
}
