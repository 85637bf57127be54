#include "CMpacket.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <array>

#include "BatchListFile.h"
#include "CMpline.h"
#include "Controls.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "resource.h"
#include "ui_BatchSend.h"

namespace {

constexpr char kListFilter[] = "qvlファイル(*.qvl);;All Files (*.*)";
constexpr char kDefaultInterval[] = "1000";
constexpr char kAddFirst[] = "ファイルを追加してください。";
constexpr char kOpenFailed[] = "ファイルのオープンに失敗しました。";
constexpr char kOneRowOnly[] = "一行のみ選択してください。";
constexpr char kSelectRow[] = "行を選択してください。";
constexpr char kRunning[] = "処理中です。先に停止してください。";
constexpr char kMainWindowSending[] = "送信中です。送信が終わってから実行してください。";

constexpr int kColumnCount = 3;
constexpr int kHotRole = Qt::UserRole;  // on column 0 of the row being sent
constexpr int kStatusRefreshMs = 200;   // the time left in a pause, a few times a second

FileDialogRequest ListFileRequest(FileDialogRequest::Mode mode, const char* title) {
    return {mode, title, kListFilter, QStringLiteral("qvl"), {}};
}

// A file that did not open gets the headline with the reason (which names
// the file) beneath; a file that opened but holds no frame definition is
// named before the reason.
QString RowFailureText(const std::string& path, const FileResult& loaded) {
    const QString reason = QString::fromStdString(loaded.message);
    if (!loaded.partial && loaded.message.find(path) != std::string::npos)
        return QStringLiteral("%1\n\n%2").arg(kOpenFailed, reason);
    return QString::fromStdString(path) + "\n" + reason;
}

}  // namespace

CMpacket::CMpacket(QWidget* parent, BatchHost& host)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_ui(std::make_unique<Ui::BatchSendDialog>()),
      m_host(host) {
    m_ui->setupUi(this);
    m_fileList = FindControl<QTableWidget>(*this, IDC_BATCH_LIST);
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
    connect(m_fileList, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { OnRowDoubleClicked(row); });
    m_fileList->viewport()->installEventFilter(this);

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
    m_fileList->setColumnCount(kColumnCount);
    m_fileList->setHorizontalHeaderLabels({QStringLiteral("ファイル名"),
                                           QStringLiteral("フルパス名"),
                                           QStringLiteral("インターバル(ミリ秒)")});
    for (int column = 0; column < kColumnCount; ++column) {
        m_fileList->setColumnWidth(column, width);
        m_fileList->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignLeft |
                                                                   Qt::AlignVCenter);
    }
    for (const std::string& line : m_host.GetBatchLines())
        AppendRow(ParseBatchLine(line));
    // The status line keeps its height when it is empty: the dialog does not jump.
    auto& status = *FindControl<QLabel>(*this, IDC_BATCH_STATUS);
    status.setMinimumHeight(status.fontMetrics().height());
    ShowRunStatus();
}

BatchLine CMpacket::GetRow(int row) const {
    const auto text = [this, row](int column) {
        return m_fileList->item(row, column)->text().toStdString();
    };
    return {text(0), text(1), text(2)};
}

// A name or path cut short in its column shows whole in its tooltip.
void CMpacket::SetRow(int row, const BatchLine& line) {
    const std::string* const fields[kColumnCount] = {&line.name, &line.fullPath, &line.interval};
    for (int column = 0; column < kColumnCount; ++column) {
        const QString text = QString::fromStdString(*fields[column]);
        QTableWidgetItem* item = m_fileList->item(row, column);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            m_fileList->setItem(row, column, item);
        }
        item->setText(text);
        if (column != 2)
            item->setToolTip(text);
    }
}

void CMpacket::AppendRow(const BatchLine& line) {
    const int row = m_fileList->rowCount();
    m_fileList->insertRow(row);
    SetRow(row, line);
}

// Moves rows (in any order) so that they stand together, in their order,
// before the row that was at index before; the host's lines follow.
void CMpacket::MoveRows(std::vector<int> rows, int before) {
    std::sort(rows.begin(), rows.end());
    const int count = m_fileList->rowCount();
    std::vector<int> order;  // old row at each new position
    std::vector<bool> moved(static_cast<size_t>(count));
    for (int row : rows)
        moved[static_cast<size_t>(row)] = true;
    for (int row = 0; row <= count; ++row) {
        if (row == before)
            order.insert(order.end(), rows.begin(), rows.end());
        if (row < count && !moved[static_cast<size_t>(row)])
            order.push_back(row);
    }
    std::vector<std::array<QTableWidgetItem*, kColumnCount>> items(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < kColumnCount; ++column)
            items[static_cast<size_t>(row)][column] = m_fileList->takeItem(row, column);
    }
    std::vector<std::string>& lines = m_host.GetBatchLines();
    const std::vector<std::string> oldLines = lines;
    m_fileList->clearSelection();
    for (int position = 0; position < count; ++position) {
        const auto from = static_cast<size_t>(order[static_cast<size_t>(position)]);
        for (int column = 0; column < kColumnCount; ++column)
            m_fileList->setItem(position, column, items[from][column]);
        lines[static_cast<size_t>(position)] = oldLines[from];
        if (moved[from]) {
            m_fileList->selectionModel()->select(
                m_fileList->model()->index(position, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
}

int CMpacket::GetHotItem() const {
    for (int row = 0; row < m_fileList->rowCount(); ++row) {
        if (m_fileList->item(row, 0)->data(kHotRole).toBool())
            return row;
    }
    return -1;
}

// The mark travels with its row's items, so rows deleted or moved after a
// run cannot leave it on another row.
void CMpacket::SetHotItem(int row) {
    QColor tint = palette().color(QPalette::Highlight);
    tint.setAlpha(60);
    for (int r = 0; r < m_fileList->rowCount(); ++r) {
        const bool hot = r == row;
        m_fileList->item(r, 0)->setData(kHotRole, hot);
        for (int column = 0; column < kColumnCount; ++column) {
            QTableWidgetItem* item = m_fileList->item(r, column);
            item->setBackground(hot ? QBrush(tint) : QBrush());
            QFont font = item->font();
            font.setBold(hot);
            item->setFont(font);
        }
    }
    m_fileList->scrollToItem(m_fileList->item(row, 0));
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
    if (const std::optional<BatchLine> line = RunLineDialog(dialog)) {
        AppendRow(*line);
        m_host.GetBatchLines().push_back(BuildBatchLine(*line));
    }
}

void CMpacket::OnEdit() {
    const QModelIndexList selected = m_fileList->selectionModel()->selectedRows();
    if (selected.size() > 1) {
        MessageBox::Show(kOneRowOnly);
        return;
    }
    if (selected.isEmpty()) {
        MessageBox::Show(kSelectRow);
        return;
    }
    const int mark = selected.first().row();
    const BatchLine current = GetRow(mark);
    CMpline dialog(this, current.interval, current.fullPath);
    if (const std::optional<BatchLine> line = RunLineDialog(dialog)) {
        SetRow(mark, *line);
        m_host.GetBatchLines()[static_cast<size_t>(mark)] = BuildBatchLine(*line);
    }
}

// A double click edits the row, as 編集 does, while the list may be changed.
void CMpacket::OnRowDoubleClicked(int row) {
    if (!Button(IDC_BATCH_EDIT).isEnabled())
        return;
    m_fileList->selectionModel()->select(
        m_fileList->model()->index(row, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    OnEdit();
}

void CMpacket::OnDelete() {
    std::vector<std::string>& lines = m_host.GetBatchLines();
    for (;;) {
        const QModelIndexList selected = m_fileList->selectionModel()->selectedRows();
        if (selected.isEmpty())
            return;
        int first = selected.first().row();
        for (const QModelIndex& index : selected)
            first = std::min(first, index.row());
        m_fileList->removeRow(first);
        lines.erase(lines.begin() + first);
    }
}

// Rows are dragged to a new place with the mouse: a press on a row that moves
// further than a click carries the selected rows to the row under the
// release (below its middle: after it). No drag while a run reads the rows.
bool CMpacket::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_fileList->viewport())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            const bool plain = press->button() == Qt::LeftButton &&
                               press->modifiers() == Qt::NoModifier && !IsRunning();
            m_dragFromRow = plain ? m_fileList->rowAt(press->position().toPoint().y()) : -1;
            m_dragStart = press->position().toPoint();
            m_dragging = false;
            return false;
        }
        case QEvent::MouseMove: {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (m_dragFromRow < 0 || !(move->buttons() & Qt::LeftButton))
                return false;
            if (!m_dragging && (move->position().toPoint() - m_dragStart).manhattanLength() >=
                                   QApplication::startDragDistance()) {
                m_dragging = true;
                m_fileList->viewport()->setCursor(Qt::DragMoveCursor);
            }
            if (m_dragging)
                ShowDropMarker(DropRow(move->position().toPoint().y()));
            return m_dragging;  // no rubber band while dragging rows
        }
        case QEvent::MouseButtonRelease: {
            const bool dropped = m_dragging;
            m_dragFromRow = -1;
            m_dragging = false;
            if (!dropped)
                return false;
            m_fileList->viewport()->unsetCursor();
            m_dropMarker->hide();
            const int before = DropRow(static_cast<QMouseEvent*>(event)->position().toPoint().y());
            std::vector<int> rows;
            for (const QModelIndex& index : m_fileList->selectionModel()->selectedRows())
                rows.push_back(index.row());
            if (!rows.empty())
                MoveRows(std::move(rows), before);
            return true;
        }
        default:
            return false;
    }
}

// The place a drop at viewport height y moves rows to: before the row under
// it, or after it below its middle; before the first or after the last row
// outside the rows.
int CMpacket::DropRow(int y) const {
    const int row = m_fileList->rowAt(y);
    if (row < 0)
        return y < 0 ? 0 : m_fileList->rowCount();
    const bool lowerHalf =
        y > m_fileList->rowViewportPosition(row) + m_fileList->rowHeight(row) / 2;
    return lowerHalf ? row + 1 : row;
}

// A line between the rows where a drop would put them.
void CMpacket::ShowDropMarker(int before) {
    QWidget* viewport = m_fileList->viewport();
    if (m_dropMarker == nullptr) {
        m_dropMarker = new QWidget(viewport);
        m_dropMarker->setAutoFillBackground(true);
        QPalette palette = m_dropMarker->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
        m_dropMarker->setPalette(palette);
    }
    const int count = m_fileList->rowCount();
    const int y = before < count ? m_fileList->rowViewportPosition(before)
                                 : m_fileList->rowViewportPosition(count - 1) +
                                       m_fileList->rowHeight(count - 1);
    m_dropMarker->setGeometry(0, std::max(0, y - 1), viewport->width(), 2);
    m_dropMarker->show();
    m_dropMarker->raise();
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
    if (loaded.ok || loaded.partial) {
        std::vector<std::string>& lines = m_host.GetBatchLines();
        m_fileList->setRowCount(0);
        lines.clear();
        for (const BatchLine& row : rows) {
            AppendRow(row);
            lines.push_back(BuildBatchLine(row));
        }
    }
    if (!loaded.ok)
        MessageBox::Show(QString::fromStdString(loaded.message));
}

void CMpacket::OnSave() {
    const QString path = AskForFileName(this, ListFileRequest(FileDialogRequest::Save, "Save As"));
    if (path.isEmpty())
        return;
    std::vector<BatchLine> rows(static_cast<size_t>(m_fileList->rowCount()));
    for (size_t row = 0; row < rows.size(); ++row)
        rows[row] = GetRow(static_cast<int>(row));
    const FileResult saved = SaveBatchList(path.toStdString(), rows);
    if (!saved.ok)
        MessageBox::Show(QString::fromStdString(saved.message));
}

void CMpacket::EnableListButtons(bool enabled) {
    for (int id : {IDC_BATCH_RUN, IDC_BATCH_ADD, IDC_BATCH_EDIT, IDC_BATCH_DELETE, IDC_BATCH_LOAD,
                   IDC_BATCH_SAVE, IDOK})
        Button(id).setEnabled(enabled);
}

void CMpacket::OnRun() {
    std::vector<int> pausesMs;
    for (int row = 0; row < m_fileList->rowCount(); ++row)
        pausesMs.push_back(BatchPauseMs(GetRow(row).interval));
    // The host has one send at a time: a run from the main window is not interrupted.
    if (!pausesMs.empty() && m_host.IsSending()) {
        MessageBox::Show(kMainWindowSending);
        return;
    }
    m_sequencer.SetRepeat(m_repeat == 1);
    const BatchStep first = m_sequencer.Start(std::move(pausesMs));
    if (first.kind == BatchStep::SendRow) {
        m_host.SetRunObserver(this);
        Button(IDC_BATCH_STOP).setDefault(true);
        Button(IDC_BATCH_STOP).setFocus();
        EnableListButtons(false);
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
    const std::string path = GetRow(row).fullPath;
    const FileResult loaded = m_host.LoadIntoForm(path);
    if (!loaded.ok) {
        MessageBox::Show(RowFailureText(path, loaded));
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
    EnableListButtons(true);
    m_host.SetRunObserver(nullptr);
    if (reason == BatchEnd::NoRows)
        MessageBox::Show(kAddFirst);
}

// The row under way and, in a pause, the row next and the time left.
void CMpacket::ShowRunStatus() {
    const int row = m_sequencer.GetCurrentRow() + 1;
    const int rows = m_sequencer.GetRowCount();
    QString text;
    switch (m_sequencer.GetState()) {
        case BatchSequencer::State::Sending:
            text = QStringLiteral("送信中: %1/%2 行目").arg(row).arg(rows);
            break;
        case BatchSequencer::State::Pausing: {
            const int leftMs = std::max(0, m_pendingTimer.remainingTime());
            text = QStringLiteral("待機中: 次は %1/%2 行目 (あと %3 秒)")
                       .arg(row)
                       .arg(rows)
                       .arg(leftMs / 1000.0, 0, 'f', 1);
            break;
        }
        case BatchSequencer::State::Stopping:
            text = QStringLiteral("停止中");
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
        MessageBox::Show(kRunning);
        return;
    }
    UpdateData(true);
    QDialog::accept();
}

void CMpacket::reject() {
    if (IsRunning()) {
        MessageBox::Show(kRunning);
        return;
    }
    QDialog::reject();
}
