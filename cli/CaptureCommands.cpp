#include <cstdio>
#include <string>

#include "CaptureImport.h"
#include "CliCommands.h"
#include "CommandLine.h"
#include "DefinitionFile.h"
#include "FrameSummary.h"
#include "JsonLines.h"

int RunImport(const CommandLine& line) {
    if (OutputIsTheInput(line, "capture file"))
        return kExitUsage;
    const std::string& capture = *line.file;
    const int frameNumber = line.frame.value_or(1);
    CaptureImport imported = ImportCaptureFrame(capture, frameNumber);
    if (!imported.ok) {
        Say(line, FileMessage(capture, imported.message));
        return kExitFailure;
    }
    const FileResult saved = SaveDefinitionFile(*line.output, imported.definition);
    if (!saved.ok) {
        Say(line, ShownMessage(saved.message, *line.output));
        return kExitFailure;
    }
    if (line.json) {
        PrintJsonLine({{"capture", capture},
                       {"number", frameNumber},
                       {"length", imported.definition.GetFrameLength()},
                       {"summary", SummarizeFrame(imported.definition)},
                       {"output", *line.output}});
        return kExitSuccess;
    }
    Say(line, "frame " + std::to_string(frameNumber) + " of " + Shown(capture) + " written to " +
                  Shown(*line.output) + ": " + SummarizeFrame(imported.definition));
    return kExitSuccess;
}

int RunFrames(const CommandLine& line) {
    // Each frame is printed as it is read: a listing of any length in flat memory.
    const CaptureReadResult read =
        ListCaptureFrames(*line.file, [&](const CaptureFrameEntry& frame) {
            if (line.json) {
                PrintJsonLine({{"number", frame.number},
                               {"length", frame.length},
                               {"linkType", frame.linkType},
                               {"summary", frame.summary}});
            } else {
                std::printf("%lld\t%zu\t%s\n", static_cast<long long>(frame.number), frame.length,
                            frame.summary.c_str());
            }
        });
    if (!read.ok) {
        Say(line, FileMessage(*line.file, read.message));
        return kExitFailure;
    }
    return kExitSuccess;
}
