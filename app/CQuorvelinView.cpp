#include "CQuorvelinView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <chrono>
#include <climits>
#include <thread>

#include "CFrameDump.h"
#include "CHeaderSheet.h"
#include "CMpacket.h"
#include "Controls.h"
#include "DefinitionFile.h"
#include "MessageBox.h"
#include "SpinButton.h"
#include "UiThread.h"
#include "resource.h"
#include "ui_MainForm.h"

namespace {

constexpr int kProgressRepaintMs = 50;  // a human rate: at most 20 repaints a second
constexpr char kIdleText[] = "送信停止中";
constexpr char kStopQuestion[] = "送信中です。停止しますか？";

// The radio buttons of each group, in the order of their values.
constexpr int kNetworkRadios[] = {IDC_NETWORK_IP, IDC_NETWORK_IPV6, IDC_NETWORK_ARP,
                                  IDC_NETWORK_OTHER};
constexpr int kTransportRadios[] = {IDC_TRANSPORT_UDP, IDC_TRANSPORT_TCP, IDC_TRANSPORT_ICMP,
                                    IDC_TRANSPORT_IGMP, IDC_TRANSPORT_RAW};

}  // namespace

CQuorvelinView::CQuorvelinView(InterfaceDiscovery interfaces, QWidget* parent)
    : QWidget(parent),
      m_deviceList(std::move(interfaces.m_deviceList)),
      m_deviceName(std::move(interfaces.m_deviceName)),
      m_ui(std::make_unique<Ui::MainForm>()) {
    m_ui->setupUi(this);
    m_definition.SetMessageSink(m_messageSink);

    connect(m_ui->id1097, &QPushButton::clicked, this, &CQuorvelinView::OnSend);
    connect(m_ui->id1098, &QPushButton::clicked, this, &CQuorvelinView::OnStop);
    connect(m_ui->id1006, &QComboBox::activated, this, &CQuorvelinView::OnSelchangeInterface);
    for (int layer = 0; layer < static_cast<int>(std::size(kNetworkRadios)); ++layer) {
        connect(FindControl<QRadioButton>(*this, kNetworkRadios[layer]), &QRadioButton::clicked,
                this, [this, layer] { OnNetworkLayer(layer); });
    }
    for (int layer = 0; layer < static_cast<int>(std::size(kTransportRadios)); ++layer) {
        connect(FindControl<QRadioButton>(*this, kTransportRadios[layer]), &QRadioButton::clicked,
                this, [this, layer] { OnTransportLayer(layer); });
    }
    m_progressTimer.setInterval(kProgressRepaintMs);
    connect(&m_progressTimer, &QTimer::timeout, this, &CQuorvelinView::ShowRunningProgress);
}

CQuorvelinView::~CQuorvelinView() {
    EndRunForClose();
}

void CQuorvelinView::DoDataExchange(DataExchange& dx) {
    dx.Int(IDC_FRAME_COUNT, m_definition.m_frameCount);
    dx.Int(IDC_INTERVAL, m_definition.m_intervalMs);
    dx.Radio(IDC_NETWORK_IP, m_definition.m_networkLayer);
    dx.Radio(IDC_TRANSPORT_UDP, m_definition.m_transportLayer);
}

void CQuorvelinView::OnInitialUpdate() {
    UpdateData(false);
    m_ui->id1057->SetRange(0, INT_MAX);
    m_ui->id1058->SetRange(0, INT_MAX);

    // The list shows the chosen interface when there is one, else the first.
    QComboBox& list = *m_ui->id1006;
    list.clear();
    int chosen = 0;
    for (size_t position = 0; position < m_deviceList.GetCount(); ++position) {
        const pcap_if& device = m_deviceList.GetAt(position);
        list.addItem(QString::fromStdString(DeviceDisplayText(device)));
        if (!m_deviceName.empty() && m_deviceName == device.name)
            chosen = static_cast<int>(position);
    }
    list.setCurrentIndex(list.count() > 0 ? chosen : -1);

    ApplyNetworkEnabling(m_definition.m_networkLayer);
    SetProgressText(kIdleText);
}

void CQuorvelinView::ShowLoadedSettings() {
    UpdateData(false);
    ApplyNetworkEnabling(m_definition.m_networkLayer);
}

void CQuorvelinView::OnSelchangeInterface(int position) {
    if (position >= 0 && static_cast<size_t>(position) < m_deviceList.GetCount())
        m_deviceName = m_deviceList.GetAt(static_cast<size_t>(position)).name;
}

void CQuorvelinView::ApplyNetworkEnabling(int networkLayer) {
    if (networkLayer < Ipv4 || networkLayer > Other)
        return;
    const bool transports = networkLayer == Ipv4 || networkLayer == Ipv6;
    for (int layer = 0; layer < static_cast<int>(std::size(kTransportRadios)); ++layer) {
        const bool enabled = transports && !(networkLayer == Ipv6 && layer == Igmp);
        FindControl(*this, kTransportRadios[layer])->setEnabled(enabled);
    }
    m_ui->id1067->setEnabled(networkLayer != Arp);
}

void CQuorvelinView::OnNetworkLayer(int networkLayer) {
    ApplyNetworkEnabling(networkLayer);
    // IGMP does not go under IPv6: the choice moves to UDP.
    auto& igmp = *FindControl<QRadioButton>(*this, IDC_TRANSPORT_IGMP);
    if (networkLayer == Ipv6 && igmp.isChecked())
        FindControl<QRadioButton>(*this, IDC_TRANSPORT_UDP)->setChecked(true);
}

void CQuorvelinView::OnTransportLayer(int transportLayer) {
    m_ui->id1067->setEnabled(transportLayer != Igmp);
}

QPushButton& CQuorvelinView::SendButton() const {
    return *m_ui->id1097;
}
QPushButton& CQuorvelinView::StopButton() const {
    return *m_ui->id1098;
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
    // A refused count or interval keeps its previous value; the run starts anyway.
    UpdateData(true);
    MakeDefaultButton(StopButton());
    SendButton().setEnabled(false);

    m_workerSink.Unsilence();
    const bool started =
        m_worker.Start(m_definition, m_deviceName, m_workerSink, [this](const SendResult& result) {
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
    if (const std::optional<std::string> text = m_worker.GetProgress().GetText())
        SetProgressText(QString::fromStdString(*text));
}

void CQuorvelinView::OnSendFinished(const SendResult& result) {
    m_progressTimer.stop();
    if (m_closing)
        return;
    if (result.Failed()) {
        // The progress text stays as it was; libpcap's reason goes beneath the message.
        QString text = QString::fromStdString(result.message);
        if (!result.detail.empty())
            text += "\n\n" + QString::fromStdString(result.detail);
        MessageBox::Show(text);
    } else {
        SetProgressText(QString::fromStdString(result.progressText));
    }
    m_sending = false;
    SendButton().setEnabled(true);
    MakeDefaultButton(SendButton());
    if (m_batchObserver != nullptr)
        m_batchObserver->OnRunEnded(result.outcome);
}

void CQuorvelinView::OnStop() {
    if (!m_sending) {
        SetProgressText(kIdleText);
        return;
    }
    if (m_batchObserver != nullptr || MessageBox::AskOkCancel(kStopQuestion))
        m_worker.Stop();
}

void CQuorvelinView::EndRunForClose() {
    m_closing = true;
    m_workerSink.Silence();
    m_worker.StopNow();
    // A message box the worker asked for just before is still queued here: let
    // it pass (silenced, it shows nothing) so the worker can end.
    while (m_worker.IsSending()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    m_worker.Wait();
    m_progressTimer.stop();
}

void CQuorvelinView::SetProgressText(const QString& text) {
    if (m_ui->id1128->text() != text)
        m_ui->id1128->setText(text);
}

// The sheet edits the records in place; the form's values are not read first.
void CQuorvelinView::OnFrameDefinition() {
    CHeaderSheet sheet(m_definition.m_headers, this);
    sheet.DoModal();
}

// The form's values are read first; a refused one does not keep the dialog closed.
void CQuorvelinView::OnFrameDisplay() {
    UpdateData(true);
    CFrameDump dialog(m_definition, this);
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
