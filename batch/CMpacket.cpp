#include "CMpacket.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimerEvent>
#include <vector>

#include "BatchListFile.h"
#include "CMpline.h"
#include "CQuorvelinView.h"
#include "DefinitionFile.h"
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
constexpr char kNotListable[] =
    "カンマ、改行、前後の空白を含むファイル名はリストに入れられません。";

constexpr int kColumnCount = 3;
constexpr int kHotRole = Qt::UserRole;  // on column 0 of the row being sent

// The pause timer, while one is pending: a run has one pause at a time.
int PendingTimer = 0;

FileDialogRequest ListFileRequest(FileDialogRequest::Mode mode, const char* title) {
    return {mode, title, kListFilter, QStringLiteral("qvl"), {}};
}

}  // namespace

CMpacket::CMpacket(CQuorvelinView& view)
    : QDialog(&view, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_ui(std::make_unique<Ui::BatchSendDialog>()),
      m_view(view) {
    m_ui->setupUi(this);
    m_fileList = m_ui->id1131;
    connect(m_ui->id1132, &QPushButton::clicked, this, &CMpacket::OnAdd);
    connect(m_ui->id1134, &QPushButton::clicked, this, &CMpacket::OnEdit);
    connect(m_ui->id1133, &QPushButton::clicked, this, &CMpacket::OnDelete);
    connect(m_ui->id1097, &QPushButton::clicked, this, &CMpacket::OnRun);
    connect(m_ui->id1098, &QPushButton::clicked, this, &CMpacket::OnStop);
    connect(m_ui->id1137, &QCheckBox::clicked, this, &CMpacket::OnRepeat);
    connect(m_ui->id1138, &QPushButton::clicked, this, &CMpacket::OnLoad);
    connect(m_ui->id1139, &QPushButton::clicked, this, &CMpacket::OnSave);
    connect(m_ui->id1, &QPushButton::clicked, this, &CMpacket::accept);
    OnInitDialog();
}

// Only the application's end closes the dialog during a run: no batch state
// may outlive it.
CMpacket::~CMpacket() {
    if (m_view.m_batchRunning == 1)
        EndBatch();
}

void CMpacket::DoDataExchange(DataExchange& dx) {
    dx.Check(IDC_BATCH_REPEAT, m_repeat);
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
    for (const std::string& line : m_view.m_batchLines)
        AppendRow(ParseBatchLine(line));
}

BatchLine CMpacket::GetRow(int row) const {
    const auto text = [this, row](int column) {
        return m_fileList->item(row, column)->text().toStdString();
    };
    return {text(0), text(1), text(2)};
}

void CMpacket::SetRow(int row, const BatchLine& line) {
    const std::string* const fields[kColumnCount] = {&line.name, &line.fullPath, &line.interval};
    for (int column = 0; column < kColumnCount; ++column) {
        const QString text = QString::fromStdString(*fields[column]);
        if (QTableWidgetItem* item = m_fileList->item(row, column)) {
            item->setText(text);
        } else {
            m_fileList->setItem(row, column, new QTableWidgetItem(text));
        }
    }
}

void CMpacket::AppendRow(const BatchLine& line) {
    const int row = m_fileList->rowCount();
    m_fileList->insertRow(row);
    SetRow(row, line);
}

int CMpacket::GetHotItem() const {
    for (int row = 0; row < m_fileList->rowCount(); ++row) {
        if (m_fileList->item(row, 0)->data(kHotRole).toBool())
            return row;
    }
    return -1;
}

// The mark travels with its row's items, so rows deleted after a run cannot
// leave it on another row.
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
    return PendingTimer != 0;
}

std::optional<BatchLine> CMpacket::RunLineDialog(CMpline& dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    std::optional<BatchLine> line = MakeBatchLine(dialog.m_fileName, dialog.m_interval);
    // A name that cannot be resolved is dropped without a word.
    if (line && !FitsBatchLine(*line)) {
        MessageBox::Show(kNotListable);
        return std::nullopt;
    }
    return line;
}

void CMpacket::OnAdd() {
    CMpline dialog(this, kDefaultInterval);
    if (const std::optional<BatchLine> line = RunLineDialog(dialog)) {
        AppendRow(*line);
        m_view.m_batchLines.push_back(BuildBatchLine(*line));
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
        m_view.m_batchLines[static_cast<size_t>(mark)] = BuildBatchLine(*line);
    }
}

void CMpacket::OnDelete() {
    for (;;) {
        const QModelIndexList selected = m_fileList->selectionModel()->selectedRows();
        if (selected.isEmpty())
            return;
        int first = selected.first().row();
        for (const QModelIndex& index : selected)
            first = std::min(first, index.row());
        m_fileList->removeRow(first);
        m_view.m_batchLines.erase(m_view.m_batchLines.begin() + first);
    }
}

void CMpacket::OnRepeat() {
    m_repeat = 1 - m_repeat;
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
        m_fileList->setRowCount(0);
        m_view.m_batchLines.clear();
        for (const BatchLine& row : rows) {
            AppendRow(row);
            m_view.m_batchLines.push_back(BuildBatchLine(row));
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
    for (QPushButton* button : {m_ui->id1097, m_ui->id1132, m_ui->id1134, m_ui->id1133,
                                m_ui->id1138, m_ui->id1139, m_ui->id1})
        button->setEnabled(enabled);
}

void CMpacket::OnRun() {
    m_rowCount = m_fileList->rowCount();
    if (m_rowCount == 0) {
        MessageBox::Show(kAddFirst);
        return;
    }
    // The view has one worker: a run from the main window is not interrupted.
    if (m_view.m_sending) {
        MessageBox::Show(kMainWindowSending);
        return;
    }
    m_view.m_batchRunning = 1;
    m_view.m_batchWindow = this;
    m_ui->id1098->setDefault(true);
    m_ui->id1098->setFocus();
    EnableListButtons(false);
    m_currentRow = 0;
    SetHotItem(0);
    SendRow(0);
}

void CMpacket::SendRow(int row) {
    const std::string path = GetRow(row).fullPath;
    const FileResult loaded =
        LoadDefinitionFile(path, m_view.m_definition, [this] { m_view.ShowLoadedSettings(); });
    if (!loaded.ok) {
        // A file that opened but is no frame definition is named, with the reason.
        MessageBox::Show(loaded.partial ? QString::fromStdString(path + "\n" + loaded.message)
                                        : kOpenFailed);
        EndBatch();
        return;
    }
    m_view.OnSend();
    // Without a run no WM_SEND_FINISHED comes to go on with.
    if (!m_view.m_sending)
        EndBatch();
}

void CMpacket::customEvent(QEvent* event) {
    if (event->type() == WM_SEND_FINISHED)
        OnSendFinished();
}

void CMpacket::OnSendFinished() {
    ++m_currentRow;
    // Past the row count only after 停止: that ends the run even when repeating.
    if (m_currentRow > m_rowCount || (m_repeat == 0 && m_currentRow >= m_rowCount)) {
        EndBatch();
        return;
    }
    const int pauseMs = BatchPauseMs(GetRow(m_currentRow - 1).interval);
    PendingTimer = startTimer(pauseMs, Qt::PreciseTimer);
    if (m_repeat == 1 && m_currentRow >= m_rowCount)
        m_currentRow = 0;
}

void CMpacket::timerEvent(QTimerEvent* event) {
    if (event->timerId() == PendingTimer) {
        OnTimer();
    } else {
        QDialog::timerEvent(event);
    }
}

void CMpacket::OnTimer() {
    KillPendingTimer();
    SetHotItem(m_currentRow);
    SendRow(m_currentRow);
}

void CMpacket::OnStop() {
    if (m_view.m_batchRunning != 1)
        return;
    m_currentRow = m_rowCount;
    if (PendingTimer != 0) {
        EndBatch();
        return;
    }
    // The worker ends at its next look at the stop request; its
    // WM_SEND_FINISHED then ends the run.
    m_view.OnStop();
}

void CMpacket::KillPendingTimer() {
    if (PendingTimer != 0) {
        killTimer(PendingTimer);
        PendingTimer = 0;
    }
}

// The default button stays 停止 and the mark stays on the last row sent.
void CMpacket::EndBatch() {
    KillPendingTimer();
    EnableListButtons(true);
    m_view.m_batchWindow = nullptr;
    m_view.m_batchRunning = 0;
}

void CMpacket::accept() {
    if (m_view.m_batchRunning == 1) {
        MessageBox::Show(kRunning);
        return;
    }
    UpdateData(true);
    QDialog::accept();
}

void CMpacket::reject() {
    if (m_view.m_batchRunning == 1) {
        MessageBox::Show(kRunning);
        return;
    }
    QDialog::reject();
}
