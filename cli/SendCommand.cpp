#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "CliCommands.h"
#include "CommandLine.h"
#include "FrameDefinition.h"
#include "SendSession.h"

namespace {

// Far beyond any interface; keeps the deadlines' arithmetic well inside range.
constexpr double kHighestRate = 1e9;

// Takes "--rate PPS" out of args, the one option only send knows. False,
// with the reason printed, for a value that is not a rate.
bool TakeRate(std::vector<char*>& args, SendOptions& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (std::strcmp(args[i], "--rate") != 0)
            continue;
        if (i + 1 >= args.size()) {
            std::fputs("quorvelin-cli send: --rate needs a value\n", stderr);
            return false;
        }
        const char* text = args[i + 1];
        char* end = nullptr;
        errno = 0;
        const double rate = std::strtod(text, &end);
        if (end == text || *end != '\0' || errno != 0 || !std::isfinite(rate) || rate <= 0 ||
            rate > kHighestRate) {
            std::fprintf(stderr,
                         "quorvelin-cli send: --rate needs a number of frames per second above 0, "
                         "not '%s'\n",
                         text);
            return false;
        }
        options.framesPerSecond = rate;
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        return true;
    }
    return true;
}

}  // namespace

int RunSend(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    SendOptions options;
    CommandLine line;
    if (!TakeRate(args, options) ||
        !ParseCommandLine("send", static_cast<int>(args.size()), args.data(), "cti", line) ||
        !HasDevice("send", line)) {
        return kExitUsage;
    }
    FrameDefinition def;
    if (!LoadDefinition("send", line, def))
        return kExitFailure;
    SendSession session("send");
    return session.Report(session.Send(def, line.device, options));
}
