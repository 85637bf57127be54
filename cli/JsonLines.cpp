#include "JsonLines.h"

#include <cstdio>
#include <string>

void PrintJsonLine(const nlohmann::ordered_json& object) {
    const std::string line =
        object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

RunTotals& RunTotals::operator+=(const RunTotals& run) {
    framesSent += run.framesSent;
    framesRefused += run.framesRefused;
    elapsedSeconds += run.elapsedSeconds;
    bits += run.bits;
    return *this;
}

nlohmann::ordered_json SummaryObject(const char* type, const RunTotals& totals) {
    const double seconds = totals.elapsedSeconds;
    return {
        {"type", type},
        {"framesSent", totals.framesSent},
        {"framesRefused", totals.framesRefused},
        {"elapsedSeconds", seconds},
        {"framesPerSecond", seconds > 0 ? static_cast<double>(totals.framesSent) / seconds : 0.0},
        {"bitsPerSecond", seconds > 0 ? totals.bits / seconds : 0.0}};
}
