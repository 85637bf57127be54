// Any argument list for pcap, send or batch: a parse that succeeds gives a
// file that is one of the arguments, options only where the command takes
// them and numbers in their range.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

struct Command {
    const char* name;
    const char* allowed;
    int minimumCount;
};
constexpr Command kCommands[] = {{"pcap", "cto", 1}, {"send", "cti", 0}, {"batch", "ir", 0}};

bool IsOneOf(const char* text, const std::vector<char*>& argv) {
    for (const char* arg : argv) {
        if (arg == text)
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const Command& command = kCommands[data[0] % 3];
    // The arguments are the NUL-separated texts after the first byte.
    std::vector<std::string> args;
    std::string current;
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == '\0') {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    args.push_back(current);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());

    CommandLine line;
    if (!ParseCommandLine(command.name, static_cast<int>(argv.size()), argv.data(), command.allowed,
                          line, "a file", command.minimumCount)) {
        return 0;
    }
    const auto takes = [&](char letter) { return std::strchr(command.allowed, letter) != nullptr; };
    if (line.file == nullptr || !IsOneOf(line.file, argv) || line.file[0] == '-' ||
        (line.count && (!takes('c') || *line.count < command.minimumCount)) ||
        (line.intervalMs && (!takes('t') || *line.intervalMs < 0)) ||
        (line.device != nullptr && (!takes('i') || !IsOneOf(line.device, argv))) ||
        (line.output != nullptr && (!takes('o') || !IsOneOf(line.output, argv))) ||
        (line.repeat && !takes('r'))) {
        __builtin_trap();
    }
    return 0;
}
