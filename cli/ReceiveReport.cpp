#include "ReceiveReport.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace {

std::string Milliseconds(int64_t ns) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f ms", static_cast<double>(ns) / 1e6);
    return text;
}

// The counts of a run, after what was sent when known.
std::string CountsText(const ArrivalFigures& run) {
    char counts[256];
    std::snprintf(counts, sizeof counts,
                  "%" PRId64 " received, %" PRId64 " lost, %" PRId64 " duplicated, %" PRId64
                  " out of order",
                  run.received, run.lost, run.duplicated, run.outOfOrder);
    std::string text = counts;
    if (run.outOfWindow != 0)
        text += ", " + std::to_string(run.outOfWindow) + " out of the sequence window";
    return text;
}

std::string LatencyText(const ArrivalFigures& run, bool percentiles) {
    std::string text = "; latency min " + Milliseconds(run.latencyMinNs) + ", average " +
                       Milliseconds(run.latencyAverageNs);
    if (percentiles) {
        text += ", median " + Milliseconds(run.latencyMedianNs) + ", 99th percentile " +
                Milliseconds(run.latency99Ns);
    }
    return text + ", max " + Milliseconds(run.latencyMaxNs);
}

std::string RunLine(const ArrivalFigures& run, TransitFigure figure) {
    const std::string line = "run " + RunIdText(run.run) + ": " + CountsText(run);
    if (run.received == 0)
        return line;
    if (figure == TransitFigure::Jitter)
        return line + "; jitter " + Milliseconds(run.jitterNs);
    return line + LatencyText(run, true);
}

std::string SetApartText(const ArrivalCounter::Totals& totals, int64_t socketDrops) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%" PRId64 " foreign (%" PRId64 " with a damaged stamp), %" PRId64
                  " without a stamp, %" PRId64 " dropped by the receiving socket\n",
                  totals.foreign, totals.damaged, totals.unstamped, socketDrops);
    return text;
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
    return text + SetApartText(report.totals, report.socketDrops);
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

std::string SentRunText(const SentRun& run) {
    const ArrivalFigures& arrivals = run.arrivals;
    std::string line = (run.summed ? std::string("all runs") : "run " + RunIdText(arrivals.run)) +
                       ": " + std::to_string(run.sent) + " sent, " + CountsText(arrivals);
    if (arrivals.received != 0)
        line += LatencyText(arrivals, !run.summed);
    return line + "\n" + SetApartText(run.totals, run.socketDrops);
}

nlohmann::ordered_json SentRunObject(const SentRun& run, const char* type) {
    const ArrivalFigures& arrivals = run.arrivals;
    nlohmann::ordered_json object = {{"type", type}};
    if (!run.summed)
        object["run"] = RunIdText(arrivals.run);
    object["sent"] = run.sent;
    object["received"] = arrivals.received;
    object["lost"] = arrivals.lost;
    object["duplicated"] = arrivals.duplicated;
    object["outOfOrder"] = arrivals.outOfOrder;
    object["outOfWindow"] = arrivals.outOfWindow;
    object["latencyMinNs"] = arrivals.latencyMinNs;
    object["latencyAverageNs"] = arrivals.latencyAverageNs;
    if (!run.summed) {
        object["latencyMedianNs"] = arrivals.latencyMedianNs;
        object["latency99Ns"] = arrivals.latency99Ns;
    }
    object["latencyMaxNs"] = arrivals.latencyMaxNs;
    object["foreign"] = run.totals.foreign;
    object["damaged"] = run.totals.damaged;
    object["unstamped"] = run.totals.unstamped;
    object["socketDrops"] = run.socketDrops;
    object["ringBytes"] = run.ringBytes;
    if (run.cpu)
        object["receiveCpu"] = *run.cpu;
    return object;
}
