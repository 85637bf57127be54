#include "SentRun.h"

#include <algorithm>

namespace {

// The run's figures; when none of its frames arrived, the report holds no
// run and every frame sent is lost.
ArrivalFigures FiguresOfSentRun(const ReceiveReport& report, uint64_t run, int64_t sent) {
    if (!report.runs.empty())
        return report.runs.front();
    ArrivalFigures nothing;
    nothing.run = run;
    nothing.lost = sent;
    return nothing;
}

}  // namespace

SentRun SentRunOf(uint64_t run, int64_t sent, const ReceiveReport& report) {
    SentRun figures;
    figures.sent = sent;
    figures.totals = report.totals;
    figures.socketDrops = report.socketDrops;
    figures.cpu = report.cpu;
    figures.ringBytes = report.ringBytes;
    figures.arrivals = FiguresOfSentRun(report, run, sent);
    return figures;
}

void AddSentRun(SentRun& sum, const SentRun& run) {
    ArrivalFigures& to = sum.arrivals;
    const ArrivalFigures& from = run.arrivals;
    if (from.received != 0) {
        to.latencyMinNs =
            to.received == 0 ? from.latencyMinNs : std::min(to.latencyMinNs, from.latencyMinNs);
        to.latencyMaxNs = std::max(to.latencyMaxNs, from.latencyMaxNs);
        to.latencyAverageNs = static_cast<int64_t>(
            (static_cast<__int128>(to.latencyAverageNs) * to.received +
             static_cast<__int128>(from.latencyAverageNs) * from.received) /
            (to.received + from.received));
    }
    sum.sent += run.sent;
    to.received += from.received;
    to.lost += from.lost;
    to.duplicated += from.duplicated;
    to.outOfOrder += from.outOfOrder;
    to.outOfWindow += from.outOfWindow;
    sum.totals.frames += run.totals.frames;
    sum.totals.foreign += run.totals.foreign;
    sum.totals.damaged += run.totals.damaged;
    sum.totals.unstamped += run.totals.unstamped;
    sum.socketDrops += run.socketDrops;
    sum.cpu = run.cpu;
    sum.ringBytes = run.ringBytes;
    sum.summed = true;
}
