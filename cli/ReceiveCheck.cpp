#include "ReceiveCheck.h"

#include <cstdio>

#include "CommandLine.h"
#include "FrameStamper.h"
#include "JsonLines.h"
#include "SendSession.h"

namespace {

constexpr int kDefaultWaitMs = 1000;

}  // namespace

std::optional<std::string> ReceiveCheck::Refusal(const CommandLine& line) {
    if (line.receiveDevice && *line.receiveDevice == line.device)
        return "--receive needs another interface than -i: the frames sent on " +
               Shown(line.device) + " do not come back on it";
    if (line.receiveWaitMs && !line.receiveDevice)
        return std::string("--receive-wait needs --receive");
    return std::nullopt;
}

ReceiveCheck::ReceiveCheck(const CommandLine& line) : m_line(line) {
    if (line.receiveDevice)
        m_cpu = SetCpuAsideForReceiving();
}

bool ReceiveCheck::Begin() {
    m_run.reset();
    if (!m_line.stamp && !m_line.receiveDevice)
        return true;
    m_run = ChooseRunId();
    if (!m_line.receiveDevice)
        return true;
    ReceiveOptions options = ReceiveOptions::OfRun(*m_run);
    options.cpu = m_cpu;
    m_receiver.emplace();
    if (m_receiver->Start(*m_line.receiveDevice, options))
        return true;
    const ReceiveReport failure = m_receiver->Stop();
    m_receiver.reset();
    Say(m_line, failure.message);
    std::fprintf(stderr, "%s\n", Shown(failure.detail).c_str());
    return false;
}

bool ReceiveCheck::Finish(SendSession& session, int64_t framesSent, std::optional<int> row) {
    if (!m_receiver)
        return true;
    // Also after Ctrl+C has stopped the run: its last frames are on their way.
    if (!m_receiver->HasEnded())
        session.Linger(m_line.receiveWaitMs.value_or(kDefaultWaitMs));
    const ReceiveReport report = m_receiver->Stop(static_cast<uint64_t>(framesSent));
    m_receiver.reset();
    const SentRun run = SentRunOf(*m_run, framesSent, report);
    AddSentRun(m_sum, run);
    ++m_runs;
    if (m_line.json) {
        nlohmann::ordered_json object = SentRunObject(run, "receive");
        if (row)
            object["row"] = *row;
        PrintJsonLine(object);
    } else {
        std::fputs(SentRunText(run).c_str(), stdout);
    }
    if (report.outcome != ReceiveOutcome::InterfaceLost)
        return true;
    Say(m_line, report.message + " (" + Shown(*m_line.receiveDevice) + ")");
    return false;
}

void ReceiveCheck::ReportSummary() const {
    if (m_runs == 0)
        return;
    if (m_line.json)
        PrintJsonLine(SentRunObject(m_sum, "receiveSummary"));
    else
        std::fputs(SentRunText(m_sum).c_str(), stdout);
}
