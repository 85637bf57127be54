#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ReceiveReport.h"
#include "Receiver.h"

struct CommandLine;
class SendSession;

// The receive check of send and batch: with --stamp or --receive, each run's
// frames carry a stamp with a run identifier of its own; with --receive,
// they are counted on the receiving interface from before the run's first
// frame until --receive-wait after its last, and the run's report follows
// its send report.
class ReceiveCheck {
public:
    // The usage error in line's receive options, if any.
    static std::optional<std::string> Refusal(const CommandLine& line);

    explicit ReceiveCheck(const CommandLine& line);

    // Before a run: picks its identifier and opens the receiving interface
    // with a thread on a CPU of its own. False, with the reason said, when
    // the interface does not open: nothing is to be sent.
    bool Begin();
    // The identifier the run's frames are stamped with; nothing: unstamped.
    std::optional<uint64_t> GetRun() const { return m_run; }
    // True once the receiving interface went away during the run.
    bool HasEnded() const { return m_receiver && m_receiver->HasEnded(); }

    // After a run that sent framesSent frames: goes on receiving for the
    // wait (cut short by a Ctrl+C meanwhile), stops and reports the run, as text on
    // standard output or as one JSON object of type receive (with row when
    // given); false when the receiving interface went away.
    bool Finish(SendSession& session, int64_t framesSent, std::optional<int> row = std::nullopt);

    // The batch's runs summed, in the same form (type receiveSummary).
    void ReportSummary() const;

private:
    const CommandLine& m_line;
    std::optional<uint64_t> m_run;
    std::optional<Receiver> m_receiver;
    std::optional<int> m_cpu;
    SentRun m_sum;
    int m_runs = 0;
};
