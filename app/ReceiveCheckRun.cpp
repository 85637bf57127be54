#include "ReceiveCheckRun.h"

#include <QStringList>
#include <utility>

#include "FrameStamper.h"
#include "MessageText.h"

namespace {

QString Milliseconds(int64_t ns) {
    return QString::number(static_cast<double>(ns) / 1e6, 'f', 3);
}

}  // namespace

ReceiveCheckRun::ReceiveCheckRun() {
    m_wait.setSingleShot(true);
    m_wait.setInterval(kWaitMs);
    QObject::connect(&m_wait, &QTimer::timeout, [this] { Report(); });
}

std::optional<uint64_t> ReceiveCheckRun::Begin(const std::string& device, QString& failure) {
    Drop();
    const uint64_t run = ChooseRunId();
    m_receiver.emplace();
    if (!m_receiver->Start(device, ReceiveOptions::OfRun(run))) {
        const ReceiveReport why = m_receiver->Stop();
        m_receiver.reset();
        failure = MessageWithReason(why.message, why.detail);
        return std::nullopt;
    }
    m_device = device;
    m_run = run;
    return run;
}

std::optional<ReceiveCounts> ReceiveCheckRun::GetCounts() const {
    if (m_receiver)
        return m_receiver->GetCounts();
    return m_lastCounts;
}

void ReceiveCheckRun::Finish(int64_t framesSent, ReportHandler reported) {
    m_framesSent = framesSent;
    m_reported = std::move(reported);
    if (HasEnded())
        Report();
    else
        m_wait.start();
}

void ReceiveCheckRun::CutWaitShort() {
    if (m_wait.isActive()) {
        m_wait.stop();
        Report();
    }
}

void ReceiveCheckRun::Drop() {
    m_wait.stop();
    m_reported = nullptr;
    m_receiver.reset();
    m_lastCounts.reset();
}

void ReceiveCheckRun::Report() {
    const ReceiveReport report = m_receiver->Stop(static_cast<uint64_t>(m_framesSent));
    m_receiver.reset();
    const SentRun run = SentRunOf(m_run, m_framesSent, report);
    m_lastCounts = ReceiveCounts{run.arrivals.received, run.arrivals.lost, run.totals.foreign,
                                 run.socketDrops};
    const bool interfaceLost = report.outcome == ReceiveOutcome::InterfaceLost;
    QString text = ReceiveCheckText(
        run, tr("受信確認 (%1)").arg(QString::fromStdString(m_device)));
    if (interfaceLost)
        text = MessageWithReason(report.message, m_device) + QStringLiteral("\n\n") + text;
    // The handler may begin the next run of a batch.
    const ReportHandler reported = std::exchange(m_reported, nullptr);
    reported(text, run, interfaceLost);
}

QString ReceiveCountsText(const ReceiveCounts& counts) {
    return ReceiveCheckRun::tr("受信 %1 / 損失 %2").arg(counts.received).arg(counts.lost);
}

QString ReceiveCheckText(const SentRun& run, const QString& heading) {
    const ArrivalFigures& figures = run.arrivals;
    QStringList lines;
    lines << heading;
    lines << ReceiveCheckRun::tr("送信 %1、受信 %2、損失 %3、重複 %4、順序違い %5")
                 .arg(run.sent)
                 .arg(figures.received)
                 .arg(figures.lost)
                 .arg(figures.duplicated)
                 .arg(figures.outOfOrder);
    if (figures.received != 0 && run.summed) {
        lines << ReceiveCheckRun::tr("遅延 (ミリ秒): 最小 %1、平均 %2、最大 %3")
                     .arg(Milliseconds(figures.latencyMinNs),
                          Milliseconds(figures.latencyAverageNs),
                          Milliseconds(figures.latencyMaxNs));
    } else if (figures.received != 0) {
        lines << ReceiveCheckRun::tr(
                     "遅延 (ミリ秒): 最小 %1、平均 %2、中央値 %3、99 パーセンタイル %4、最大 %5")
                     .arg(Milliseconds(figures.latencyMinNs),
                          Milliseconds(figures.latencyAverageNs),
                          Milliseconds(figures.latencyMedianNs), Milliseconds(figures.latency99Ns),
                          Milliseconds(figures.latencyMaxNs));
    }
    lines << ReceiveCheckRun::tr("対象外のフレーム %1、受信ソケットの取りこぼし %2")
                 .arg(run.totals.foreign)
                 .arg(run.socketDrops);
    return lines.join(QLatin1Char('\n'));
}
