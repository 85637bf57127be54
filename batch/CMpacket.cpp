#include "CMpacket.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <vector>

#include "BatchListFile.h"
#include "BatchListModel.h"
#include "CMpline.h"
#include "Controls.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "WhatsThisKey.h"
#include "resource.h"
#include "ui_BatchSend.h"

namespace {

constexpr char kListFilter[] = QT_TRANSLATE_NOOP("CMpacket", "qvlファイル(*.qvl);;All Files (*.*)");
constexpr char kDefaultInterval[] = "1000";
constexpr char kAddFirst[] = QT_TRANSLATE_NOOP("CMpacket", "ファイルを追加してください。");
constexpr char kOpenFailed[] = QT_TRANSLATE_NOOP("CMpacket", "ファイルのオープンに失敗しました。");
constexpr char kOneRowOnly[] = QT_TRANSLATE_NOOP("CMpacket", "一行のみ選択してください。");
constexpr char kSelectRow[] = QT_TRANSLATE_NOOP("CMpacket", "行を選択してください。");
constexpr char kRunning[] = QT_TRANSLATE_NOOP("CMpacket", "処理中です。先に停止してください。");
constexpr char kMainWindowSending[] =
    QT_TRANSLATE_NOOP("CMpacket", "送信中です。送信が終わってから実行してください。");

constexpr int kStatusRefreshMs = 200;  // the time left in a pause, a few times a second

QColor HotRowTint(const QPalette& palette) {
    QColor tint = palette.color(QPalette::Highlight);
    tint.setAlpha(60);
    return tint;
}

FileDialogRequest ListFileRequest(FileDialogRequest::Mode mode, const char* title) {
    return {mode, title, CMpacket::tr(kListFilter), QStringLiteral("qvl"), {}};
}

// A file that did not open gets the headline with the reason (which names
// the file) beneath; a file that opened but holds no frame definition is
// named before the reason.
QString RowFailureText(const std::string& path, const FileResult& loaded) {
    const QString reason = QString::fromStdString(loaded.message);
    if (!loaded.partial && loaded.message.find(path) != std::string::npos)
        return QStringLiteral("%1\n\n%2").arg(CMpacket::tr(kOpenFailed), reason);
    return QString::fromStdString(path) + "\n" + reason;
}

}  // namespace

CMpacket::CMpacket(QWidget* parent, BatchHost& host)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_ui(std::make_unique<Ui::BatchSendDialog>()),
      m_rows(new BatchListModel(host.GetBatchLines(), HotRowTint(palette()), this)),
      m_host(host) {
    m_ui->setupUi(this);
    AddWhatsThisKey(*this);
    m_fileList = FindControl<QTableView>(*this, IDC_BATCH_LIST);
    m_fileList->setModel(m_rows);
    const std::pair<int, void (CMpacket::*)()> handlers[] = {
        {IDC_BATCH_ADD, &CMpacket::OnAdd},       {IDC_BATCH_EDIT, &CMpacket::OnEdit},
        {IDC_BATCH_DELETE, &CMpacket::OnDelete}, {IDC_BATCH_RUN, &CMpacket::OnRun},
        {IDC_BATCH_STOP, &CMpacket::OnStop},     {IDC_BATCH_LOAD, &CMpacket::OnLoad},
        {IDC_BATCH_SAVE, &CMpacket::OnSave},     {IDOK, &CMpacket::accept},
    };
    for (const auto& [id, handler] : handlers)
        connect(&Button(id), &QPushButton::clicked, this, handler);
    connect(FindControl<QCheckBox>(*this, IDC_BATCH_REPEAT), &QCheckBox::clicked, this,
            &CMpacket::OnRepeat);
    connect(m_fileList, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OnRowDoubleClicked(index.row()); });

    m_pendingTimer.setSingleShot(true);
    m_pendingTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pendingTimer, &QTimer::timeout, this, &CMpacket::OnTimer);
    m_statusTimer.setInterval(kStatusRefreshMs);
    connect(&m_statusTimer, &QTimer::timeout, this, &CMpacket::ShowRunStatus);
    OnInitDialog();
}

// Only the application's end closes the dialog during a run: the host must
// not report to it any more.
CMpacket::~CMpacket() {
    if (IsRunning())
        m_host.SetRunObserver(nullptr);
}

void CMpacket::DoDataExchange(DataExchange& dx) {
    dx.Check(IDC_BATCH_REPEAT, m_repeat);
}

QPushButton& CMpacket::Button(int id) const {
    return *FindControl<QPushButton>(*this, id);
}

void CMpacket::OnInitDialog() {
    UpdateData(false);
    m_fileList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_fileList->setShowGrid(true);
    m_fileList->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    const int width = m_fileList->contentsRect().width() * 2 / 6;
    for (int column = 0; column < m_rows->columnCount(); ++column)
        m_fileList->setColumnWidth(column, width);
    // The status line keeps its height when it is empty: the dialog does not jump.
    auto& status = *FindControl<QLabel>(*this, IDC_BATCH_STATUS);
    status.setMinimumHeight(status.fontMetrics().height());
    ShowRunStatus();
}

int CMpacket::GetHotItem() const {
    return m_rows->GetHotRow();
}

void CMpacket::SetHotItem(int row) {
    m_rows->SetHotRow(row);
    m_fileList->scrollTo(m_rows->index(row, 0));
}

bool CMpacket::IsPausing() const {
    return m_sequencer.GetState() == BatchSequencer::State::Pausing;
}

// The line dialog refuses what the list cannot hold; a name that cannot be
// resolved is dropped without a word.
std::optional<BatchLine> CMpacket::RunLineDialog(CMpline& dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return MakeBatchLine(dialog.m_fileName, dialog.m_interval);
}

void CMpacket::OnAdd() {
    CMpline dialog(this, kDefaultInterval);
    if (const std::optional<BatchLine> line = RunLineDialog(dialog))
        m_rows->AppendRow(*line);
}

void CMpacket::OnEdit() {
    const QModelIndexList selected = m_fileList->selectionModel()->selectedRows();
    if (selected.size() > 1) {
        MessageBox::Show(this, tr(kOneRowOnly));
        return;
    }
    if (selected.isEmpty()) {
        MessageBox::Show(this, tr(kSelectRow));
        return;
    }
    const int mark = selected.first().row();
    const BatchLine current = m_rows->GetRow(mark);
    CMpline dialog(this, current.interval, current.fullPath);
    if (const std::optional<BatchLine> line = RunLineDialog(dialog))
        m_rows->SetRow(mark, *line);
}

// A double click edits the row, as 編集 does, while the list may be changed.
void CMpacket::OnRowDoubleClicked(int row) {
    if (!Button(IDC_BATCH_EDIT).isEnabled())
        return;
    m_fileList->selectionModel()->select(
        m_rows->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    OnEdit();
}

void CMpacket::OnDelete() {
    std::vector<int> rows;
    for (const QModelIndex& index : m_fileList->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (int row : rows)
        m_rows->RemoveRow(row);
}

void CMpacket::OnRepeat() {
    m_repeat = 1 - m_repeat;
    m_sequencer.SetRepeat(m_repeat == 1);
}

void CMpacket::OnLoad() {
    const QString path = AskForFileName(this, ListFileRequest(FileDialogRequest::Open, "Open"));
    if (path.isEmpty())
        return;
    std::vector<BatchLine> rows;
    const FileResult loaded = LoadBatchList(path.toStdString(), rows);
    // The list is replaced only once the file has opened; rows read before a
    // read error stay.
    if (loaded.ok || loaded.partial)
        m_rows->SetRows(rows);
    if (!loaded.ok)
        MessageBox::Show(this, QString::fromStdString(loaded.message));
}

void CMpacket::OnSave() {
    const QString path = AskForFileName(this, ListFileRequest(FileDialogRequest::Save, "Save As"));
    if (path.isEmpty())
        return;
    const FileResult saved = SaveBatchList(path.toStdString(), m_rows->GetRows());
    if (!saved.ok)
        MessageBox::Show(this, QString::fromStdString(saved.message));
}

// The rows a run reads stay in place.
void CMpacket::EnableListChanges(bool enabled) {
    for (int id : {IDC_BATCH_RUN, IDC_BATCH_ADD, IDC_BATCH_EDIT, IDC_BATCH_DELETE, IDC_BATCH_LOAD,
                   IDC_BATCH_SAVE, IDOK})
        Button(id).setEnabled(enabled);
    m_fileList->setDragEnabled(enabled);
}

void CMpacket::OnRun() {
    std::vector<int> pausesMs;
    for (const BatchLine& row : m_rows->GetRows())
        pausesMs.push_back(BatchPauseMs(row.interval));
    // The host has one send at a time: a run from the main window is not interrupted.
    if (!pausesMs.empty() && m_host.IsSending()) {
        MessageBox::Show(this, tr(kMainWindowSending));
        return;
    }
    m_sequencer.SetRepeat(m_repeat == 1);
    const BatchStep first = m_sequencer.Start(std::move(pausesMs));
    if (first.kind == BatchStep::SendRow) {
        m_host.SetRunObserver(this);
        Button(IDC_BATCH_STOP).setDefault(true);
        Button(IDC_BATCH_STOP).setFocus();
        EnableListChanges(false);
        m_statusTimer.start();
    }
    Carry(first);
}

void CMpacket::Carry(BatchStep step) {
    while (step.kind == BatchStep::SendRow)
        step = SendRow(step.row);
    switch (step.kind) {
        case BatchStep::Pause:
            m_pendingTimer.start(step.pauseMs);
            break;
        case BatchStep::StopSend:
            m_host.StopSend();
            break;
        case BatchStep::End:
            EndBatch(step.end);
            break;
        case BatchStep::SendRow:
        case BatchStep::Nothing:
            break;
    }
    ShowRunStatus();
}

BatchStep CMpacket::SendRow(int row) {
    SetHotItem(row);
    ShowRunStatus();
    const std::string path = m_rows->GetRow(row).fullPath;
    const FileResult loaded = m_host.LoadIntoForm(path);
    if (!loaded.ok) {
        MessageBox::Show(this, RowFailureText(path, loaded));
        return m_sequencer.RowNotRead();
    }
    if (!m_host.StartSend())
        return m_sequencer.RunNotStarted();
    return {};  // the host reports the run's end
}

void CMpacket::OnRunEnded(SendOutcome outcome) {
    Carry(m_sequencer.RunFinished(outcome));
}

void CMpacket::OnTimer() {
    Carry(m_sequencer.PauseElapsed());
}

void CMpacket::OnStop() {
    Carry(m_sequencer.Stop());
}

// The default button stays 停止 and the mark stays on the last row sent.
void CMpacket::EndBatch(BatchEnd reason) {
    m_pendingTimer.stop();
    m_statusTimer.stop();
    EnableListChanges(true);
    m_host.SetRunObserver(nullptr);
    if (reason == BatchEnd::NoRows)
        MessageBox::Show(this, tr(kAddFirst));
}

// The row under way and, in a pause, the row next and the time left.
void CMpacket::ShowRunStatus() {
    const int row = m_sequencer.GetCurrentRow() + 1;
    const int rows = m_sequencer.GetRowCount();
    QString text;
    switch (m_sequencer.GetState()) {
        case BatchSequencer::State::Sending:
            text = tr("送信中: %1/%2 行目").arg(row).arg(rows);
            break;
        case BatchSequencer::State::Pausing: {
            const int leftMs = std::max(0, m_pendingTimer.remainingTime());
            text = tr("待機中: 次は %1/%2 行目 (あと %3 秒)")
                       .arg(row)
                       .arg(rows)
                       .arg(leftMs / 1000.0, 0, 'f', 1);
            break;
        }
        case BatchSequencer::State::Stopping:
            text = tr("停止中");
            break;
        case BatchSequencer::State::Idle:
            break;
    }
    auto& label = *FindControl<QLabel>(*this, IDC_BATCH_STATUS);
    if (label.text() != text)
        label.setText(text);
}

void CMpacket::accept() {
    if (IsRunning()) {
        MessageBox::Show(this, tr(kRunning));
        return;
    }
    UpdateData(true);
    QDialog::accept();
}

void CMpacket::reject() {
    if (IsRunning()) {
        MessageBox::Show(this, tr(kRunning));
        return;
    }
    QDialog::reject();
}
