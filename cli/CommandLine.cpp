#include "CommandLine.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "DefinitionFile.h"
#include "FrameDefinition.h"
#include "SameFile.h"

namespace {

bool ParseInt(const char* text, int minimum, int& value) {
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || number < minimum || number > INT_MAX) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

struct Option {
    char letter;
    const char* longName;
};
constexpr Option kOptions[] = {{'c', "--count"},  {'t', "--interval"}, {'i', "--interface"},
                               {'o', "--output"}, {'r', "--repeat"},   {'f', "--frame"}};

// The letter of an option argument, or 0 when arg is none of ours.
char OptionLetter(const std::string& arg) {
    for (const Option& option : kOptions) {
        if (arg == std::string("-") + option.letter || arg == option.longName)
            return option.letter;
    }
    return 0;
}

}  // namespace

bool ParseCommandLine(const char* command, int argc, char** argv, const char* allowed,
                      CommandLine& line, const char* fileKind, int minimumCount) {
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        const char letter = OptionLetter(arg);
        if (letter == 0) {
            if (line.file == nullptr && !arg.empty() && arg[0] != '-') {
                line.file = argv[i];
                continue;
            }
            std::fprintf(stderr, "quorvelin-cli %s: unexpected argument '%s' (see --help)\n",
                         command, arg.c_str());
            return false;
        }
        if (std::strchr(allowed, letter) == nullptr) {
            std::fprintf(stderr, "quorvelin-cli %s: %s is not an option of this command\n", command,
                         arg.c_str());
            return false;
        }
        if (letter == 'r') {  // the one option without a value
            line.repeat = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "quorvelin-cli %s: %s needs a value\n", command, arg.c_str());
            return false;
        }
        const char* value = argv[++i];
        int number = 0;
        switch (letter) {
            case 'c':
                if (!ParseInt(value, minimumCount, number)) {
                    std::fprintf(stderr,
                                 "quorvelin-cli %s: -c needs a frame count of %d or more, not "
                                 "'%s'\n",
                                 command, minimumCount, value);
                    return false;
                }
                line.count = number;
                break;
            case 't':
                if (!ParseInt(value, 0, number)) {
                    std::fprintf(stderr,
                                 "quorvelin-cli %s: -t needs an interval of 0 or more "
                                 "milliseconds, not '%s'\n",
                                 command, value);
                    return false;
                }
                line.intervalMs = number;
                break;
            case 'i':
                line.device = value;
                break;
            case 'f':
                if (!ParseInt(value, 1, number)) {
                    std::fprintf(stderr,
                                 "quorvelin-cli %s: --frame needs a frame number of 1 or more, "
                                 "not '%s'\n",
                                 command, value);
                    return false;
                }
                line.frame = number;
                break;
            default:
                line.output = value;
                break;
        }
    }
    if (line.file == nullptr) {
        std::fprintf(stderr, "quorvelin-cli %s: name %s (see --help)\n", command, fileKind);
        return false;
    }
    return true;
}

bool HasDevice(const char* command, const CommandLine& line) {
    if (line.device != nullptr)
        return true;
    std::fprintf(stderr,
                 "quorvelin-cli %s: name the interface to send on with -i "
                 "('quorvelin-cli interfaces' lists them)\n",
                 command);
    return false;
}

bool OutputIsTheInput(const char* command, const CommandLine& line, const char* inputKind) {
    if (!IsSameFile(line.file, line.output))
        return false;
    std::fprintf(stderr, "quorvelin-cli %s: %s is the %s itself; name another file with -o\n",
                 command, line.output, inputKind);
    return true;
}

bool LoadDefinition(const char* command, const char* path, FrameDefinition& def) {
    const FileResult loaded = LoadDefinitionFile(path, def);
    if (!loaded.ok) {
        std::fprintf(stderr, "quorvelin-cli %s: %s: %s\n", command, path, loaded.message.c_str());
        return false;
    }
    return true;
}

bool LoadDefinition(const char* command, const CommandLine& line, FrameDefinition& def) {
    if (!LoadDefinition(command, line.file, def))
        return false;
    if (line.count)
        def.m_frameCount = *line.count;
    if (line.intervalMs)
        def.m_intervalMs = *line.intervalMs;
    return true;
}
