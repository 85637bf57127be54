#include <cstdio>

#include "CaptureImport.h"
#include "CliCommands.h"
#include "CommandLine.h"
#include "DefinitionFile.h"
#include "FrameSummary.h"

namespace {

constexpr char kCaptureKind[] = "a capture file (pcap or pcapng)";

}  // namespace

int RunImport(int argc, char** argv) {
    CommandLine line;
    if (!ParseCommandLine("import", argc, argv, "fo", line, kCaptureKind))
        return kExitUsage;
    if (line.output == nullptr) {
        std::fputs("quorvelin-cli import: name the frame definition file to write with -o\n",
                   stderr);
        return kExitUsage;
    }
    if (OutputIsTheInput("import", line, "capture file"))
        return kExitUsage;
    const int frameNumber = line.frame.value_or(1);
    CaptureImport imported = ImportCaptureFrame(line.file, frameNumber);
    if (!imported.ok) {
        std::fprintf(stderr, "quorvelin-cli import: %s: %s\n", line.file, imported.message.c_str());
        return kExitFailure;
    }
    const FileResult saved = SaveDefinitionFile(line.output, imported.definition);
    if (!saved.ok) {
        std::fprintf(stderr, "quorvelin-cli import: %s\n", saved.message.c_str());
        return kExitFailure;
    }
    std::fprintf(stderr, "quorvelin-cli import: frame %d of %s written to %s: %s\n", frameNumber,
                 line.file, line.output, SummarizeFrame(imported.definition).c_str());
    return kExitSuccess;
}

int RunFrames(int argc, char** argv) {
    CommandLine line;
    if (!ParseCommandLine("frames", argc, argv, "", line, kCaptureKind))
        return kExitUsage;
    const CaptureListing listing = ListCaptureFrames(line.file);
    for (const CaptureFrameEntry& frame : listing.frames)
        std::printf("%d\t%zu\t%s\n", frame.number, frame.length, frame.summary.c_str());
    if (!listing.ok) {
        std::fprintf(stderr, "quorvelin-cli frames: %s: %s\n", line.file, listing.message.c_str());
        return kExitFailure;
    }
    return kExitSuccess;
}
