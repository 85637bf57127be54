// quorvelin-cli: the frame model without the window.
#include <cstdio>
#include <cstring>
#include <string>

#include "CliCommands.h"

namespace {

const char kUsage[] =
    "Usage: quorvelin-cli COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  dump [FILE.qvf] [--index N]\n"
    "      Print the length line, the column ruler and the hex dump of frame N\n"
    "      (default 0) of a frame definition file; without FILE, of the\n"
    "      default definition.\n"
    "  --help\n"
    "      Show this text.\n"
    "\n"
    "Exit status: 0 success, 1 failure, 2 usage error.\n";

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return kExitSuccess;
    }
    if (command == "dump") return RunDump(argc - 2, argv + 2);
    std::fprintf(stderr, "quorvelin-cli: unknown command '%s' (see --help)\n", command.c_str());
    return kExitUsage;
}
