#include <chrono>
#include <cstdio>
#include <vector>

#include "BatchListFile.h"
#include "BatchSequencer.h"
#include "CliCommands.h"
#include "CommandLine.h"
#include "FrameDefinition.h"
#include "JsonLines.h"
#include "ReceiveCheck.h"
#include "SendSession.h"

int RunBatch(const CommandLine& line) {
    if (const std::optional<std::string> refusal = ReceiveCheck::Refusal(line)) {
        Say(line, *refusal);
        return kExitUsage;
    }
    std::vector<BatchLine> rows;
    const FileResult listed = LoadBatchList(*line.file, rows);
    if (!listed.ok) {
        Say(line, FileMessage(*line.file, listed.message));
        return kExitFailure;
    }
    std::vector<int> pausesMs;
    pausesMs.reserve(rows.size());
    for (const BatchLine& row : rows)
        pausesMs.push_back(BatchPauseMs(row.interval));

    ReceiveCheck check(line);  // before the session's worker starts
    SendSession session(line.command, line.json);
    RunTotals totals;
    const auto started = std::chrono::steady_clock::now();
    BatchSequencer sequencer;
    sequencer.SetRepeat(line.repeat);
    FrameDefinition def;  // each file is read over the one before, as in the window
    int status = kExitSuccess;
    BatchStep step = sequencer.Start(std::move(pausesMs));
    while (step.kind != BatchStep::End) {
        if (step.kind == BatchStep::Pause) {
            step = session.Pause(step.pauseMs) ? sequencer.PauseElapsed() : sequencer.Stop();
            continue;
        }
        // The only other step asked of a batch that is not stopping.
        const BatchLine& sent = rows[static_cast<size_t>(step.row)];
        if (line.json) {
            PrintJsonLine({{"type", "row"},
                           {"row", step.row + 1},
                           {"rows", rows.size()},
                           {"file", sent.fullPath}});
        } else {
            std::fprintf(stderr, "[%d/%zu] %s\n", step.row + 1, rows.size(),
                         Shown(sent.fullPath).c_str());
        }
        // Paths come from the list file: whatever they hold reaches the terminal escaped.
        if (!LoadDefinition(line, sent.fullPath, def)) {
            step = sequencer.RowNotRead();
            continue;
        }
        if (!check.Begin()) {
            status = kExitFailure;
            break;
        }
        const SendResult result =
            session.Send(def, line.device, check.GetRun(), [&check] { return check.HasEnded(); });
        if (session.Report(result) != kExitSuccess)
            status = kExitFailure;
        if (line.json && !result.Failed()) {
            nlohmann::ordered_json run = SummaryObject("run", session.LastRun());
            run["row"] = step.row + 1;
            PrintJsonLine(run);
            totals += session.LastRun();
        }
        if (!result.Failed() && !check.Finish(session, result.framesSent, step.row + 1)) {
            status = kExitFailure;
            sequencer.Stop();
        }
        // Ctrl+C has stopped the send already: the batch ends with it.
        if (session.Interrupted())
            sequencer.Stop();
        step = sequencer.RunFinished(result.outcome);
    }
    check.ReportSummary();
    if (line.json) {
        // The batch's own time, its pauses included.
        totals.elapsedSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        PrintJsonLine(SummaryObject("summary", totals));
    }
    switch (step.end) {
        case BatchEnd::Done:
        case BatchEnd::Stopped:
            return status;
        case BatchEnd::NoRows:
            Say(line, Shown(*line.file) + ": the list has no rows");
            return kExitFailure;
        case BatchEnd::RowNotRead:
        case BatchEnd::InterfaceNotOpened:
        case BatchEnd::InterfaceLost:
        case BatchEnd::RunNotSent:
            break;
    }
    return kExitFailure;
}
