#include <cstdio>
#include <vector>

#include "BatchListFile.h"
#include "BatchSequencer.h"
#include "CliCommands.h"
#include "CommandLine.h"
#include "FrameDefinition.h"
#include "SendSession.h"

int RunBatch(const CommandLine& line) {
    std::vector<BatchLine> rows;
    const FileResult listed = LoadBatchList(*line.file, rows);
    if (!listed.ok) {
        Say(line, Shown(*line.file) + ": " + ShownMessage(listed.message, *line.file));
        return kExitFailure;
    }
    std::vector<int> pausesMs;
    pausesMs.reserve(rows.size());
    for (const BatchLine& row : rows)
        pausesMs.push_back(BatchPauseMs(row.interval));

    SendSession session(line.command);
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
        std::fprintf(stderr, "[%d/%zu] %s\n", step.row + 1, rows.size(),
                     EscapeControlCharacters(sent.fullPath).c_str());
        // Paths come from the list file: whatever they hold reaches the terminal escaped.
        if (!LoadDefinition(line, sent.fullPath, def)) {
            step = sequencer.RowNotRead();
            continue;
        }
        const SendResult result = session.Send(def, line.device);
        if (session.Report(result) != kExitSuccess)
            status = kExitFailure;
        // Ctrl+C has stopped the send already: the batch ends with it.
        if (session.Interrupted())
            sequencer.Stop();
        step = sequencer.RunFinished(result.outcome);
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
