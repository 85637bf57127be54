// quorvelin-test-relay FROM TO [--drop N] [--duplicate N] [--swap N]
//                      [--delay N] [--delay-ms MS]
// Forwards frames arriving on FROM out of TO by RelayRules (every Nth frame;
// 0 turns a rule off) until SIGINT or SIGTERM, then prints what it did as
// one line of JSON. For tests only, inside their network namespace.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Relay.h"

namespace {

int Usage() {
    std::fputs(
        "usage: quorvelin-test-relay FROM TO [--drop N] [--duplicate N] [--swap N] [--delay N] "
        "[--delay-ms MS]\n",
        stderr);
    return 2;
}

bool ParseCount(const char* text, int64_t& value) {
    char* end = nullptr;
    const long long number = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || number < 0)
        return false;
    value = number;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return Usage();
    RelayRules rules;
    for (int i = 3; i < argc; i += 2) {
        if (i + 1 >= argc)
            return Usage();
        int64_t value = 0;
        if (!ParseCount(argv[i + 1], value))
            return Usage();
        const std::string option = argv[i];
        if (option == "--drop")
            rules.dropEvery = value;
        else if (option == "--duplicate")
            rules.duplicateEvery = value;
        else if (option == "--swap")
            rules.swapEvery = value;
        else if (option == "--delay")
            rules.delayEvery = value;
        else if (option == "--delay-ms")
            rules.delay = std::chrono::milliseconds(value);
        else
            return Usage();
    }
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);  // before the relay's thread starts

    Relay relay(argv[1], argv[2], rules);
    if (!relay.IsOpen()) {
        std::fprintf(stderr, "quorvelin-test-relay: %s\n", relay.GetError().c_str());
        return 1;
    }
    std::fputs("ready\n", stderr);
    int signal = 0;
    sigwait(&ending, &signal);
    relay.Stop();
    const RelayTally& tally = relay.Tally();
    std::printf(
        "{\"received\": %lld, \"forwarded\": %lld, \"dropped\": %lld, \"duplicated\": %lld, "
        "\"swapped\": %lld, \"delayed\": %lld, \"reordered\": %lld, \"socketDrops\": %lld}\n",
        static_cast<long long>(tally.received), static_cast<long long>(tally.forwarded),
        static_cast<long long>(tally.dropped), static_cast<long long>(tally.duplicated),
        static_cast<long long>(tally.swapped), static_cast<long long>(tally.delayed),
        static_cast<long long>(tally.reordered), static_cast<long long>(relay.SocketDrops()));
    return 0;
}
