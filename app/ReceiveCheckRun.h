#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Receiver.h"
#include "SentRun.h"

// The window's 受信確認 of one send run: the run's frames carry a stamp, and
// the receiving interface counts them from before the first frame leaves
// until a wait after the last, then the report is told. The wait runs on a
// timer so that the window stays responsive.
class ReceiveCheckRun {
    Q_DECLARE_TR_FUNCTIONS(ReceiveCheckRun)
public:
    // How long frames still on their way are waited for after the last,
    // as the command line's --receive-wait does by default.
    static constexpr int kWaitMs = 1000;

    using ReportHandler =
        std::function<void(const QString& report, const SentRun& run, bool interfaceLost)>;

    ReceiveCheckRun();

    // Opens device before the run: the run identifier to stamp its frames
    // with, or nothing with why in failure (nothing is to be sent).
    std::optional<uint64_t> Begin(const std::string& device, QString& failure);
    // From Begin until the report was told or the run dropped.
    bool IsGoing() const { return m_receiver.has_value(); }
    // True once the receiving interface went away during the run.
    bool HasEnded() const { return m_receiver && m_receiver->HasEnded(); }
    // The counts while the run goes, then the last run's; nothing before a
    // run with 受信確認 or once one without it began.
    std::optional<ReceiveCounts> GetCounts() const;

    // After a run that sent framesSent frames: waits kWaitMs (not when the
    // interface went away), stops receiving and hands the report to reported.
    void Finish(int64_t framesSent, ReportHandler reported);
    // Ends the wait now; the report follows at once.
    void CutWaitShort();
    // A run that sent nothing, one without 受信確認, or the window going:
    // no report, and no counts shown.
    void Drop();

private:
    void Report();

    std::optional<Receiver> m_receiver;
    std::string m_device;
    uint64_t m_run = 0;
    int64_t m_framesSent = 0;
    std::optional<ReceiveCounts> m_lastCounts;
    ReportHandler m_reported;
    QTimer m_wait;
};

// The live counts for the status bar: "受信 N / 損失 M".
QString ReceiveCountsText(const ReceiveCounts& counts);

// The report of a run, or of a batch's runs summed, under heading, as the
// window shows it: the counts, the latency in milliseconds, then what was
// set apart.
QString ReceiveCheckText(const SentRun& run, const QString& heading);
