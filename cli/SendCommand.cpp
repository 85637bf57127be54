#include "CliCommands.h"
#include "CommandLine.h"
#include "FrameDefinition.h"
#include "ReceiveCheck.h"
#include "SendSession.h"

int RunSend(const CommandLine& line) {
    if (const std::optional<std::string> refusal = ReceiveCheck::Refusal(line)) {
        Say(line, *refusal);
        return kExitUsage;
    }
    FrameDefinition def;
    if (!LoadDefinition(line, def))
        return kExitFailure;
    // Set aside before the session starts its worker, which keeps off the
    // receiving thread's CPU.
    ReceiveCheck check(line);
    SendSession session(line.command, line.json);
    if (!check.Begin())
        return kExitFailure;
    const SendResult result =
        session.Send(def, line.device, check.GetRun(), [&check] { return check.HasEnded(); });
    int status = session.Report(result);
    if (line.json && !result.Failed())
        PrintJsonLine(SummaryObject("summary", session.LastRun()));
    if (!result.Failed() && !check.Finish(session, result.framesSent))
        status = kExitFailure;
    return status;
}
