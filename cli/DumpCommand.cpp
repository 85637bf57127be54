#include <cstdio>
#include <cstdlib>
#include <string>

#include "CliCommands.h"
#include "DefinitionFile.h"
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

bool ParseIndex(const char* text, int& index) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 0x7FFFFFFF)
        return false;
    index = static_cast<int>(value);
    return true;
}

}  // namespace

int RunDump(int argc, char** argv) {
    const char* path = nullptr;
    int index = 0;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--index") {
            if (i + 1 >= argc || !ParseIndex(argv[i + 1], index)) {
                std::fputs("quorvelin-cli dump: --index needs a frame index of 0 or more\n",
                           stderr);
                return kExitUsage;
            }
            ++i;
        } else if (path == nullptr && arg.rfind('-', 0) != 0) {
            path = argv[i];
        } else {
            std::fprintf(stderr, "quorvelin-cli dump: unexpected argument '%s'\n", arg.c_str());
            return kExitUsage;
        }
    }

    FrameDefinition def;
    if (path != nullptr) {
        const FileResult loaded = LoadDefinitionFile(path, def);
        if (!loaded.ok) {
            std::fprintf(stderr, "quorvelin-cli dump: %s: %s\n", path, loaded.message.c_str());
            return kExitFailure;
        }
    }

    const int length = def.GetFrameLength();
    std::string text = FrameLengthLine(length) + "\r\n" + kDumpRuler;
    FormatDump(def.BuildFrame(index, StandardErrorSink()), length, text);
    const std::string output = WithUnixLineEnds(text);
    std::fputs(output.c_str(), stdout);
    if (output.back() != '\n')
        std::fputc('\n', stdout);  // a 0-byte dump has no line end
    return kExitSuccess;
}
