#include <cstdio>
#include <vector>

#include "BatchListFile.h"
#include "CliCommands.h"
#include "CommandLine.h"
#include "FrameDefinition.h"
#include "SendSession.h"

int RunBatch(int argc, char** argv) {
    CommandLine line;
    if (!ParseCommandLine("batch", argc, argv, "ir", line, "a batch list file") ||
        !HasDevice("batch", line)) {
        return kExitUsage;
    }
    std::vector<BatchLine> rows;
    const FileResult listed = LoadBatchList(line.file, rows);
    if (!listed.ok) {
        std::fprintf(stderr, "quorvelin-cli batch: %s: %s\n", line.file, listed.message.c_str());
        return kExitFailure;
    }
    if (rows.empty()) {
        std::fprintf(stderr, "quorvelin-cli batch: %s: the list has no rows\n", line.file);
        return kExitFailure;
    }

    SendSession session("batch");
    FrameDefinition def;  // each file is read over the one before, as in the window
    int status = kExitSuccess;
    for (size_t row = 0;;) {
        const BatchLine& sent = rows[row];
        std::fprintf(stderr, "[%zu/%zu] %s\n", row + 1, rows.size(), sent.fullPath.c_str());
        if (!LoadDefinition("batch", sent.fullPath.c_str(), def))
            return kExitFailure;
        const SendResult result = session.Send(def, line.device);
        if (session.Report(result) != kExitSuccess)
            status = kExitFailure;
        // The interface is the same for every row: none of them would get out.
        if (result.outcome == SendOutcome::OpenFailed)
            return kExitFailure;
        if (session.Interrupted())
            break;
        if (++row == rows.size()) {
            if (!line.repeat)
                break;
            row = 0;
        }
        if (!session.Pause(BatchPauseMs(sent.interval)))
            break;
    }
    return status;
}
