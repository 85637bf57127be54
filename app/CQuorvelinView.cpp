#include "CQuorvelinView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>
#include <utility>

#include "CFrameDump.h"
#include "CHeaderSheet.h"
#include "CMpacket.h"
#include "Controls.h"
#include "DefinitionFile.h"
#include "FrameVariations.h"
#include "LayerPages.h"
#include "MessageBox.h"
#include "MessageText.h"
#include "RateControls.h"
#include "SendMessages.h"
#include "SpinButton.h"
#include "UiThread.h"
#include "UserSettings.h"
#include "resource.h"
#include "ui_MainForm.h"

namespace {

constexpr int kProgressRepaintMs = 50;  // a human rate: at most 20 repaints a second
constexpr char kIdleText[] = QT_TRANSLATE_NOOP("CQuorvelinView", "送信停止中");
constexpr char kStopQuestion[] = QT_TRANSLATE_NOOP("CQuorvelinView", "送信中です。停止しますか？");
constexpr char kChooseInterface[] =
    QT_TRANSLATE_NOOP("CQuorvelinView", "送信するインタフェースを選択してください");
constexpr char kNoInterfaceChosen[] = "no interface chosen";
constexpr RateControls kPacingRate{IDC_RATE, IDC_RATE_UNIT, IDC_BURST, IDC_WIRE_OVERHEAD};
constexpr char kChooseReceiveInterface[] =
    QT_TRANSLATE_NOOP("CQuorvelinView", "受信するインタフェースを選択してください");
constexpr char kSameReceiveInterface[] = QT_TRANSLATE_NOOP(
    "CQuorvelinView",
    "受信確認には送信とは別のインタフェースを選んでください。送信したフレームは送信した"
    "インタフェースには戻ってきません。");
constexpr char kEarlierReportsLeftOut[] =
    QT_TRANSLATE_NOOP("CQuorvelinView", "(それより前の %1 行の受信確認は省略しました)");
constexpr char kBatchSumHeading[] =
    QT_TRANSLATE_NOOP("CQuorvelinView", "受信確認の合計 (%1 回の送信)");
// A repeated batch reports its last rows' 受信確認 only.
constexpr qsizetype kBatchReportsKept = 20;
constexpr char kReceiveCheckKey[] = "Receive/Check";
constexpr char kReceiveInterfaceKey[] = "Receive/Interface";

}  // namespace

CQuorvelinView::CQuorvelinView(InterfaceDiscovery interfaces, QWidget* parent)
    : QWidget(parent),
      m_deviceList(std::move(interfaces.m_deviceList)),
      m_deviceName(std::move(interfaces.m_deviceName)),
      m_ui(std::make_unique<Ui::MainForm>()),
      m_messageSink(this) {
    m_ui->setupUi(this);

    connect(&SendButton(), &QPushButton::clicked, this, &CQuorvelinView::OnSend);
    connect(&StopButton(), &QPushButton::clicked, this, &CQuorvelinView::OnStop);
    QComboBox& interfaceList = *FindControl<QComboBox>(*this, IDC_INTERFACE);
    interfaceList.setPlaceholderText(tr(kChooseInterface));
    connect(&interfaceList, &QComboBox::activated, this, &CQuorvelinView::OnSelchangeInterface);
    for (const Layer* layer : NetworkLayers()) {
        const int choice = layer->GetChoice();
        connect(ChoiceButton(NetworkChoiceButtons(), choice), &QRadioButton::clicked, this,
                [this, choice] {
                    OnNetworkLayer(choice);
                    CheckVariationsAgainstChoice();
                });
    }
    for (const Layer* layer : TransportLayers()) {
        const int choice = layer->GetChoice();
        connect(ChoiceButton(TransportChoiceButtons(), choice), &QRadioButton::clicked, this,
                [this, choice] {
                    OnTransportLayer(choice);
                    CheckVariationsAgainstChoice();
                });
    }
    for (const int button : {IDC_PACE_BY_INTERVAL, IDC_PACE_BY_RATE}) {
        connect(FindControl<QRadioButton>(*this, button), &QRadioButton::toggled, this,
                &CQuorvelinView::ApplyPacingEnabling);
    }
    QComboBox& receiveList = *FindControl<QComboBox>(*this, IDC_RECEIVE_INTERFACE);
    receiveList.setPlaceholderText(tr(kChooseReceiveInterface));
    connect(&receiveList, &QComboBox::activated, this,
            &CQuorvelinView::OnSelchangeReceiveInterface);
    connect(FindControl<QAbstractButton>(*this, IDC_RECEIVE_CHECK), &QAbstractButton::toggled, this,
            &CQuorvelinView::ApplyReceiveEnabling);
    const UserSettings settings;
    m_receiveCheck = settings.value(QLatin1String(kReceiveCheckKey), 0).toInt();
    m_receiveDeviceName =
        settings.value(QLatin1String(kReceiveInterfaceKey)).toString().toStdString();
    m_progressTimer.setInterval(kProgressRepaintMs);
    connect(&m_progressTimer, &QTimer::timeout, this, &CQuorvelinView::ShowRunningProgress);
}

CQuorvelinView::~CQuorvelinView() {
    EndRunForClose();
}

void CQuorvelinView::DoDataExchange(DataExchange& dx) {
    dx.Int(IDC_FRAME_COUNT, m_definition.m_frameCount);
    dx.Int(IDC_INTERVAL, m_definition.m_intervalMs);
    int byRate = m_definition.m_rate.IsPaced() ? 1 : 0;
    dx.Radio(IDC_PACE_BY_INTERVAL, byRate);
    kPacingRate.Exchange(dx, byRate == 1, m_definition.m_rate);
    dx.Radio(IDC_NETWORK_IP, m_definition.m_networkLayer);
    dx.Radio(IDC_TRANSPORT_UDP, m_definition.m_transportLayer);
    dx.Check(IDC_RECEIVE_CHECK, m_receiveCheck);
    int receiveAt = DevicePosition(m_receiveDeviceName);
    dx.ComboIndex(IDC_RECEIVE_INTERFACE, receiveAt);
    if (dx.IsReading()) {
        m_receiveDeviceName =
            receiveAt < 0 ? std::string() : m_deviceList.GetAt(static_cast<size_t>(receiveAt)).name;
    }
}

void CQuorvelinView::OnInitialUpdate() {
    // The receiving list is exchanged with the form's values: listed first.
    FillInterfaceList(IDC_RECEIVE_INTERFACE, m_receiveDeviceName);
    UpdateData(false);
    FindControl<SpinButton>(*this, IDC_FRAME_COUNT_SPIN)->SetRange(0, INT_MAX);
    FindControl<SpinButton>(*this, IDC_INTERVAL_SPIN)->SetRange(0, INT_MAX);
    FillInterfaceList(IDC_INTERFACE, m_deviceName);

    ApplyNetworkEnabling(m_definition.m_networkLayer);
    ApplyPacingEnabling();
    ApplyReceiveEnabling();
    SetProgressText(tr(kIdleText));
}

// The list shows the chosen interface, or nothing selected (its
// placeholder) when none is chosen.
void CQuorvelinView::FillInterfaceList(int id, const std::string& chosen) {
    QComboBox& list = *FindControl<QComboBox>(*this, id);
    list.clear();
    for (const pcap_if* device : m_deviceList.GetAll())
        list.addItem(QString::fromStdString(DeviceDisplayText(*device)));
    list.setCurrentIndex(DevicePosition(chosen));
}

int CQuorvelinView::DevicePosition(const std::string& name) const {
    const auto devices = m_deviceList.GetAll();
    const auto found = std::find_if(devices.begin(), devices.end(), [&name](const pcap_if* device) {
        return name == device->name;
    });
    return found == devices.end() ? -1 : static_cast<int>(found - devices.begin());
}

void CQuorvelinView::ShowLoadedSettings() {
    UpdateData(false);
    ApplyNetworkEnabling(m_definition.m_networkLayer);
    ApplyPacingEnabling();
}

// The interval's controls go with pacing by the interval, the rate's with the rate.
void CQuorvelinView::ApplyPacingEnabling() {
    const bool byRate = FindControl<QRadioButton>(*this, IDC_PACE_BY_RATE)->isChecked();
    for (const int id : {IDC_INTERVAL, IDC_INTERVAL_SPIN})
        FindControl(*this, id)->setEnabled(!byRate);
    kPacingRate.Enable(*this, byRate);
}

void CQuorvelinView::OnSelchangeInterface(int position) {
    if (position >= 0 && static_cast<size_t>(position) < m_deviceList.GetCount())
        m_deviceName = m_deviceList.GetAt(static_cast<size_t>(position)).name;
}

// The sending interface is refused where it is chosen: the choice before stays.
void CQuorvelinView::OnSelchangeReceiveInterface(int position) {
    if (position < 0 || static_cast<size_t>(position) >= m_deviceList.GetCount())
        return;
    const std::string chosen = m_deviceList.GetAt(static_cast<size_t>(position)).name;
    if (chosen == m_deviceName) {
        MessageBox::Show(this, tr(kSameReceiveInterface));
        FindControl<QComboBox>(*this, IDC_RECEIVE_INTERFACE)
            ->setCurrentIndex(DevicePosition(m_receiveDeviceName));
        return;
    }
    m_receiveDeviceName = chosen;
}

void CQuorvelinView::ApplyReceiveEnabling() {
    FindControl(*this, IDC_RECEIVE_INTERFACE)
        ->setEnabled(FindControl<QAbstractButton>(*this, IDC_RECEIVE_CHECK)->isChecked());
}

bool CQuorvelinView::ReceiveInterfaceAccepted() {
    const char* refusal = m_receiveDeviceName.empty()           ? kChooseReceiveInterface
                          : m_receiveDeviceName == m_deviceName ? kSameReceiveInterface
                                                                : nullptr;
    if (refusal == nullptr)
        return true;
    MessageBox::Show(this, tr(refusal));
    FindControl(*this, IDC_RECEIVE_INTERFACE)->setFocus();
    return false;
}

void CQuorvelinView::SaveReceiveChoice() const {
    UserSettings settings;
    settings.setValue(QLatin1String(kReceiveCheckKey), m_receiveCheck);
    settings.setValue(QLatin1String(kReceiveInterfaceKey),
                      QString::fromStdString(m_receiveDeviceName));
}

QRadioButton* CQuorvelinView::ChoiceButton(std::span<const int> buttons, int choice) const {
    return FindControl<QRadioButton>(*this, buttons[static_cast<size_t>(choice)]);
}

int CQuorvelinView::CheckedChoice(std::span<const int> buttons) const {
    for (size_t choice = 0; choice < buttons.size(); ++choice)
        if (FindControl<QRadioButton>(*this, buttons[choice])->isChecked())
            return static_cast<int>(choice);
    return -1;
}

// Only the transport layers that go over the network layer can be chosen.
void CQuorvelinView::ApplyNetworkEnabling(int networkLayer) {
    const Layer* network = FindNetworkLayer(networkLayer);
    if (network == nullptr)
        return;
    const bool transports = network->GetNext() == NextLayer::Transport;
    for (const Layer* transport : TransportLayers()) {
        ChoiceButton(TransportChoiceButtons(), transport->GetChoice())
            ->setEnabled(transports && transport->GoesOver(*network));
    }
    FindControl(*this, IDC_PAYLOAD_LABEL)->setEnabled(network->GetNext() != NextLayer::Nothing);
}

// A chosen transport layer that cannot go over the new network layer gives
// way to the first that can; the records follow the new network layer.
void CQuorvelinView::OnNetworkLayer(int networkLayer) {
    ApplyNetworkEnabling(networkLayer);
    const Layer& network = *FindNetworkLayer(networkLayer);
    m_definition.m_headers.FollowNetwork(network);
    if (network.GetNext() != NextLayer::Transport)
        return;
    const auto transports = TransportLayers();
    const auto chosen = std::find_if(transports.begin(), transports.end(), [this](const Layer* t) {
        return ChoiceButton(TransportChoiceButtons(), t->GetChoice())->isChecked();
    });
    if (chosen == transports.end() || (*chosen)->GoesOver(network))
        return;
    const auto allowed = std::find_if(transports.begin(), transports.end(),
                                      [&network](const Layer* t) { return t->GoesOver(network); });
    ChoiceButton(TransportChoiceButtons(), (*allowed)->GetChoice())->setChecked(true);
}

void CQuorvelinView::OnTransportLayer(int transportLayer) {
    FindControl(*this, IDC_PAYLOAD_LABEL)
        ->setEnabled(FindTransportLayer(transportLayer)->GetNext() != NextLayer::Nothing);
}

// A variation row the new layers do not hold is told at once, naming the
// row; the rows stay as they are for the user to mend on the 変化 tab.
void CQuorvelinView::CheckVariationsAgainstChoice() {
    try {
        ResolveVariations(m_definition, CheckedChoice(NetworkChoiceButtons()),
                          CheckedChoice(TransportChoiceButtons()));
    } catch (const VariationError& e) {
        MessageBox::Show(this, QString::fromStdString(e.what()));
    }
}

QPushButton& CQuorvelinView::SendButton() const {
    return *FindControl<QPushButton>(*this, IDC_SEND);
}
QPushButton& CQuorvelinView::StopButton() const {
    return *FindControl<QPushButton>(*this, IDC_STOP);
}

void CQuorvelinView::MakeDefaultButton(QPushButton& button) {
    SendButton().setDefault(&button == &SendButton());
    StopButton().setDefault(&button == &StopButton());
    button.setFocus();
}

// A form is no dialog: Enter presses the default button here.
void CQuorvelinView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (QPushButton* button : {&SendButton(), &StopButton()}) {
            if (button->isDefault() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void CQuorvelinView::OnSend() {
    // A refused count or interval has been reported: nothing starts.
    if (!UpdateData(true))
        return;
    if (m_receiveCheck == 1 && !ReceiveInterfaceAccepted())
        return;
    SaveReceiveChoice();
    StartRun([this](SendWorker::FinishedHandler finished) {
        // With 受信確認, the receiving interface is open before the first
        // frame leaves; one that does not open sends nothing.
        m_receiveRun.Drop();
        std::optional<uint64_t> stampRun;
        if (m_receiveCheck == 1) {
            QString failure;
            stampRun = m_receiveRun.Begin(m_receiveDeviceName, failure);
            if (!stampRun) {
                MessageBox::Show(this, failure);
                return false;
            }
        }
        if (m_worker.Start(m_definition, m_deviceName, m_messageSink, std::move(finished),
                           stampRun))
            return true;
        m_receiveRun.Drop();
        return false;
    });
}

void CQuorvelinView::OnReplay(const ReplayOptions& options) {
    StartRun([this, options](SendWorker::FinishedHandler finished) {
        return m_worker.Start(
            [options, device = m_deviceName](StopEvent& stop, SendProgress& progress) {
                return RunReplay(options, device, stop, progress);
            },
            std::move(finished));
    });
}

void CQuorvelinView::StartRun(const std::function<bool(SendWorker::FinishedHandler)>& start) {
    // Nothing to open: the open failure says why, and no run starts (a batch
    // sees that no run is going and ends).
    if (m_deviceName.empty()) {
        MessageBox::Show(this, MessageWithReason(OpenFailureMessage(), kNoInterfaceChosen));
        return;
    }
    MakeDefaultButton(StopButton());
    SendButton().setEnabled(false);

    m_messageSink.Unsilence();
    const bool started = start([this](const SendResult& result) {
        PostToUiThread(*this, [this, result] { OnSendFinished(result); });
    });
    if (!started) {
        SendButton().setEnabled(true);
        MakeDefaultButton(SendButton());
        return;
    }
    m_sending = true;
    m_progressTimer.start();
}

void CQuorvelinView::ShowRunningProgress() {
    // The receiving interface went away: the run ends and reports what was counted.
    if (m_receiveRun.HasEnded())
        m_worker.StopNow();
    if (const std::optional<std::string> text = m_worker.GetProgress().GetText())
        SetProgressText(QString::fromStdString(*text));
}

void CQuorvelinView::OnSendFinished(const SendResult& result) {
    m_progressTimer.stop();
    if (m_closing)
        return;
    // A failure leaves the progress text as it was; a run that lost its
    // interface shows its text, then why. The system's reason goes beneath.
    if (!result.Failed())
        SetProgressText(QString::fromStdString(result.progressText));
    if (!result.message.empty()) {
        MessageBox::Show(this, MessageWithReason(result.message, result.detail));
    }
    if (result.Failed() || !m_receiveRun.IsGoing()) {
        m_receiveRun.Drop();
        EndRun(result.outcome);
        return;
    }
    // The frames still on their way are counted; the run ends with its report.
    m_receiveRun.Finish(result.framesSent, [this, outcome = result.outcome](
                                               const QString& report, const SentRun& run,
                                               bool interfaceLost) {
        if (m_batchObserver != nullptr)
            KeepBatchReport(report, run);
        else
            MessageBox::Show(this, report,
                             interfaceLost ? MessageBox::Exclamation : MessageBox::Information);
        EndRun(interfaceLost ? SendOutcome::InterfaceLost : outcome);
    });
}

void CQuorvelinView::KeepBatchReport(const QString& report, const SentRun& run) {
    AddSentRun(m_batchSum, run);
    ++m_batchRuns;
    if (m_batchReports.size() == kBatchReportsKept) {
        m_batchReports.removeFirst();
        ++m_batchReportsLeftOut;
    }
    m_batchReports.append(report);
}

void CQuorvelinView::SetRunObserver(BatchRunObserver* observer) {
    m_batchObserver = observer;
    QStringList shown = std::exchange(m_batchReports, {});
    const int leftOut = std::exchange(m_batchReportsLeftOut, 0);
    const SentRun sum = std::exchange(m_batchSum, {});
    const int runs = std::exchange(m_batchRuns, 0);
    if (observer != nullptr || shown.isEmpty() || m_closing)
        return;
    if (leftOut > 0)
        shown.prepend(tr(kEarlierReportsLeftOut).arg(leftOut));
    if (runs > 1)
        shown.append(ReceiveCheckText(sum, tr(kBatchSumHeading).arg(runs)));
    // After the batch has finished ending, not inside its call.
    QTimer::singleShot(0, this, [this, text = shown.join(QStringLiteral("\n\n"))] {
        MessageBox::Show(this, text);
    });
}

void CQuorvelinView::EndRun(SendOutcome outcome) {
    m_sending = false;
    SendButton().setEnabled(true);
    MakeDefaultButton(SendButton());
    if (m_batchObserver != nullptr)
        m_batchObserver->OnRunEnded(outcome);
}

void CQuorvelinView::OnStop() {
    if (!m_sending) {
        SetProgressText(tr(kIdleText));
        return;
    }
    // Only the last frames' arrival is awaited: nothing is left to stop.
    if (!m_worker.IsSending()) {
        m_receiveRun.CutWaitShort();
        return;
    }
    // No frame is due before the pause ends: the run ends at once.
    if (m_batchObserver != nullptr || MessageBox::AskOkCancel(this, tr(kStopQuestion)))
        m_worker.StopNow();
}

void CQuorvelinView::EndRunForClose() {
    m_closing = true;
    m_messageSink.Silence();
    m_worker.StopNow();
    // A message box the worker asked for just before is still queued here: let
    // it pass (silenced, it shows nothing) so the worker can end.
    while (m_worker.IsSending()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    m_worker.Wait();
    m_progressTimer.stop();
    m_receiveRun.Drop();
}

void CQuorvelinView::SetProgressText(const QString& text) {
    QLabel& progress = *FindControl<QLabel>(*this, IDC_PROGRESS);
    if (progress.text() != text)
        progress.setText(text);
}

// The sheet edits the records in place; the form's values are not read
// first, but its pages follow the layers checked now.
void CQuorvelinView::OnFrameDefinition() {
    CHeaderSheet sheet(m_definition, CheckedChoice(NetworkChoiceButtons()),
                       CheckedChoice(TransportChoiceButtons()), this);
    sheet.DoModal();
}

// The form's values are read first; a refused one does not keep the dialog closed.
void CQuorvelinView::OnFrameDisplay() {
    UpdateData(true);
    CFrameDump dialog(m_definition, m_messageSink, this);
    dialog.exec();
}

void CQuorvelinView::OnBatchSend() {
    CMpacket dialog(this, *this);
    dialog.exec();
}

FileResult CQuorvelinView::LoadIntoForm(const std::string& path) {
    return LoadDefinitionFile(path, m_definition, [this] { ShowLoadedSettings(); });
}

// A run started from the form during a batch's pause still holds the worker.
bool CQuorvelinView::StartSend() {
    if (m_sending)
        return false;
    OnSend();
    return m_sending;
}
