#include <cstdio>
#include <string>
#include <vector>

#include "CliCommands.h"
#include "CommandLine.h"
#include "FrameAsSent.h"
#include "FrameDefinition.h"
#include "FrameVariations.h"
#include "HexDump.h"
#include "MessageSink.h"

namespace {

// The dialog's CR LF line ends become LF on a terminal.
std::string WithUnixLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '\r')
            out += c;
    }
    return out;
}

}  // namespace

int RunDump(const CommandLine& line) {
    FrameDefinition def;
    if (line.file && !LoadDefinition(line, *line.file, def))
        return kExitFailure;

    // Frame N as a run sends it, varied fields included.
    std::vector<uint8_t> frame;
    try {
        frame = BuildFrameAsSent(def, line.index, StandardErrorSink());
    } catch (const VariationError& e) {
        std::fprintf(stderr, "quorvelin-cli %s: %s\n", line.command, e.what());
        return kExitFailure;
    }
    const int length = static_cast<int>(frame.size());
    std::string text = FrameLengthLine(length) + "\r\n" + kDumpRuler;
    FormatDump(frame.data(), length, text);
    const std::string output = WithUnixLineEnds(text);
    std::fputs(output.c_str(), stdout);
    if (output.back() != '\n')
        std::fputc('\n', stdout);  // a 0-byte dump has no line end
    return kExitSuccess;
}
