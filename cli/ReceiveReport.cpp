#include "ReceiveReport.h"

#include <cinttypes>
#include <cstdio>

namespace {

std::string Milliseconds(int64_t ns) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f ms", static_cast<double>(ns) / 1e6);
    return text;
}

std::string RunLine(const ArrivalFigures& run, TransitFigure figure) {
    char counts[256];
    std::snprintf(counts, sizeof counts,
                  "%" PRId64 " received, %" PRId64 " lost, %" PRId64 " duplicated, %" PRId64
                  " out of order",
                  run.received, run.lost, run.duplicated, run.outOfOrder);
    std::string line = "run " + RunIdText(run.run) + ": " + counts;
    if (run.outOfWindow != 0)
        line += ", " + std::to_string(run.outOfWindow) + " out of the sequence window";
    if (run.received == 0)
        return line;
    if (figure == TransitFigure::Jitter)
        return line + "; jitter " + Milliseconds(run.jitterNs);
    return line + "; latency min " + Milliseconds(run.latencyMinNs) + ", average " +
           Milliseconds(run.latencyAverageNs) + ", median " + Milliseconds(run.latencyMedianNs) +
           ", 99th percentile " + Milliseconds(run.latency99Ns) + ", max " +
           Milliseconds(run.latencyMaxNs);
}

}  // namespace

std::string RunIdText(uint64_t run) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, run);
    return text;
}

std::string ReceiveReportText(const ReceiveReport& report, TransitFigure figure) {
    std::string text;
    for (const ArrivalFigures& run : report.runs)
        text += RunLine(run, figure) + "\n";
    if (report.runs.empty())
        text += "no stamped frames\n";
    char rest[256];
    std::snprintf(rest, sizeof rest,
                  "%" PRId64 " foreign (%" PRId64 " with a damaged stamp), %" PRId64
                  " without a stamp, %" PRId64 " dropped by the receiving socket\n",
                  report.totals.foreign, report.totals.damaged, report.totals.unstamped,
                  report.socketDrops);
    return text + rest;
}

nlohmann::ordered_json ReceiveReportObject(const ReceiveReport& report, TransitFigure figure) {
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    for (const ArrivalFigures& run : report.runs) {
        nlohmann::ordered_json object = {{"run", RunIdText(run.run)},
                                         {"received", run.received},
                                         {"lost", run.lost},
                                         {"duplicated", run.duplicated},
                                         {"outOfOrder", run.outOfOrder},
                                         {"outOfWindow", run.outOfWindow},
                                         {"firstSequence", run.firstSequence},
                                         {"highestSequence", run.highestSequence}};
        if (figure == TransitFigure::Jitter) {
            object["jitterNs"] = run.jitterNs;
        } else {
            object["latencyMinNs"] = run.latencyMinNs;
            object["latencyAverageNs"] = run.latencyAverageNs;
            object["latencyMedianNs"] = run.latencyMedianNs;
            object["latency99Ns"] = run.latency99Ns;
            object["latencyMaxNs"] = run.latencyMaxNs;
        }
        runs.push_back(std::move(object));
    }
    return {{"type", "receive"},
            {"runs", std::move(runs)},
            {"frames", report.totals.frames},
            {"foreign", report.totals.foreign},
            {"damaged", report.totals.damaged},
            {"unstamped", report.totals.unstamped},
            {"socketDrops", report.socketDrops},
            {"ringBytes", report.ringBytes},
            {"elapsedSeconds", report.elapsedSeconds}};
}
