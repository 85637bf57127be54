#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "BatchHost.h"
#include "CaptureReplay.h"
#include "DataExchange.h"
#include "DeviceList.h"
#include "FrameDefinition.h"
#include "MessageBoxSink.h"
#include "ReceiveCheckRun.h"
#include "SendWorker.h"

class QPushButton;
class QRadioButton;
namespace Ui {
class MainForm;
}

// The main form (template 101): it owns the frame definition, the chosen
// interface and the batch list, and starts and stops send runs.
class CQuorvelinView : public QWidget, public DataExchangeForm, public BatchHost {
    Q_OBJECT
public:
    // Takes the interfaces listed at start-up (and their default choice).
    explicit CQuorvelinView(InterfaceDiscovery interfaces, QWidget* parent = nullptr);
    ~CQuorvelinView() override;

    // The four settings, the nine records and the frame buffer.
    FrameDefinition m_definition;
    DeviceList m_deviceList;
    std::string m_deviceName;
    bool m_sending = false;
    // 受信確認: whether runs count their frames on a second interface, and
    // which. The user's settings keep them, not the file: they describe
    // this machine, not the frame.
    int m_receiveCheck = 0;
    std::string m_receiveDeviceName;
    std::vector<std::string> m_batchLines;

    // At start and after each new or opened document.
    void OnInitialUpdate();
    // After a file was read into the definition: the form shows its settings,
    // with the layer buttons enabled as they go with them.
    void ShowLoadedSettings();
    int GetFrameLength() const { return m_definition.GetFrameLength(); }
    const uint8_t* BuildFrame(int frameIndex) {
        return m_definition.BuildFrame(frameIndex, m_messageSink);
    }

    void OnSend();
    // Replays a capture on the chosen interface as OnSend sends the
    // definition: the same progress, status bar and stop.
    void OnReplay(const ReplayOptions& options);
    void OnStop();
    // The progress of the run going or shown last, for the status bar.
    const SendProgress& GetSendProgress() const { return m_worker.GetProgress(); }
    // The received and lost frames of the run going or shown last, when it
    // had 受信確認.
    std::optional<ReceiveCounts> GetReceiveCounts() const { return m_receiveRun.GetCounts(); }
    void OnFrameDefinition();
    void OnFrameDisplay();
    void OnBatchSend();

    // The batch dialog's hold on the window.
    FileResult LoadIntoForm(const std::string& path) override;
    bool StartSend() override;
    void StopSend() override { OnStop(); }
    bool IsSending() const override { return m_sending; }
    // A batch's 受信確認 reports are shown together once it ends, so that
    // it runs on without waiting for a click after each row.
    void SetRunObserver(BatchRunObserver* observer) override;
    std::vector<std::string>& GetBatchLines() override { return m_batchLines; }

    // For closing the window: ends a run at once, the current pause cut
    // short, and returns when the worker is gone.
    void EndRunForClose();

protected:
    QWidget& GetFormWidget() override { return *this; }
    void DoDataExchange(DataExchange& dx) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnSelchangeInterface(int position);
    void OnSelchangeReceiveInterface(int position);
    // Lists the interfaces in list id, chosen selected (none when not listed).
    void FillInterfaceList(int id, const std::string& chosen);
    // Where name is in the interface list; -1 when it is not.
    int DevicePosition(const std::string& name) const;
    void ApplyReceiveEnabling();
    // False, said and focused, when 受信確認 has no interface of its own.
    bool ReceiveInterfaceAccepted();
    void SaveReceiveChoice() const;
    void OnNetworkLayer(int networkLayer);
    void OnTransportLayer(int transportLayer);
    void CheckVariationsAgainstChoice();
    void ApplyNetworkEnabling(int networkLayer);
    void ApplyPacingEnabling();
    QRadioButton* ChoiceButton(std::span<const int> buttons, int choice) const;
    // The choice whose button is checked; -1 for none.
    int CheckedChoice(std::span<const int> buttons) const;
    void ShowRunningProgress();
    void OnSendFinished(const SendResult& result);
    void KeepBatchReport(const QString& report, const SentRun& run);
    // The buttons are free again and a batch goes on.
    void EndRun(SendOutcome outcome);
    // Starts a run with start unless no interface is chosen; the buttons
    // follow it.
    void StartRun(const std::function<bool(SendWorker::FinishedHandler)>& start);
    void SetProgressText(const QString& text);
    void MakeDefaultButton(QPushButton& button);
    QPushButton& SendButton() const;
    QPushButton& StopButton() const;

    std::unique_ptr<Ui::MainForm> m_ui;
    bool m_closing = false;  // the window is going: a run's end is reported no more
    BatchRunObserver* m_batchObserver = nullptr;  // the batch under way, if any
    // The definition's messages and those of its runs.
    MessageBoxSink m_messageSink;
    QTimer m_progressTimer;
    ReceiveCheckRun m_receiveRun;
    // The 受信確認 reports of the batch under way, its last rows' only, and
    // all its runs summed.
    QStringList m_batchReports;
    int m_batchReportsLeftOut = 0;
    SentRun m_batchSum;
    int m_batchRuns = 0;
    SendWorker m_worker;  // last: it stops and joins its run before the rest goes
};
