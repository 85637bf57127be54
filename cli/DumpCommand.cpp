#include <cstdio>
#include <string>

#include "CliCommands.h"
#include "CommandLine.h"
#include "FrameDefinition.h"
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

    const int length = def.GetFrameLength();
    std::string text = FrameLengthLine(length) + "\r\n" + kDumpRuler;
    FormatDump(def.BuildFrame(line.index, StandardErrorSink()), length, text);
    const std::string output = WithUnixLineEnds(text);
    std::fputs(output.c_str(), stdout);
    if (output.back() != '\n')
        std::fputc('\n', stdout);  // a 0-byte dump has no line end
    return kExitSuccess;
}
