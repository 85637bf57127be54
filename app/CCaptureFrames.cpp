#include "CCaptureFrames.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>
#include <climits>
#include <string>

#include "CaptureFrameIndex.h"
#include "CaptureFrameModel.h"
#include "Controls.h"
#include "MessageBox.h"
#include "MessageText.h"
#include "UiThread.h"
#include "WhatsThisKey.h"
#include "resource.h"
#include "ui_CaptureFrames.h"

namespace {

// The list grows and its progress moves at a human rate.
constexpr int kProgressInterval = 100;  // ms

int DigitsOf(uint64_t value) {
    return static_cast<int>(std::to_string(value).size());
}

}  // namespace

CCaptureFrames::CCaptureFrames(const QString& path, std::unique_ptr<CaptureFrameIndex> index,
                               QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::CaptureFrames>()),
      m_path(path),
      m_index(std::move(index)),
      m_model(std::make_unique<CaptureFrameModel>(*m_index, nullptr)) {
    m_ui->setupUi(this);
    AddWhatsThisKey(*this);

    QTableView& list = FrameList();
    list.setModel(m_model.get());
    // Every row is one line high: the view then needs no per-row measuring.
    list.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list.verticalHeader()->setDefaultSectionSize(list.fontMetrics().height() + 4);
    list.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The number columns start as narrow as a column may be and grow to fit.
    list.horizontalHeader()->setDefaultSectionSize(list.horizontalHeader()->minimumSectionSize());
    FitNumberColumns(0, 0);
    ShowFrameCount(0);
    connect(&list, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    connect(FindControl<QPushButton>(*this, IDC_CAPTURE_FRAME_STOP), &QPushButton::clicked, this,
            &CCaptureFrames::OnStopListing);

    connect(&m_progressTimer, &QTimer::timeout, this, &CCaptureFrames::OnListProgress);
    m_progressTimer.start(kProgressInterval);
    m_index->BuildInBackground([this] { PostToUiThread(*this, [this] { OnListProgress(); }); });
}

CCaptureFrames::~CCaptureFrames() = default;

int CCaptureFrames::GetChosenFrame() const {
    const QModelIndex current = FrameList().currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

bool CCaptureFrames::IsListing() const {
    return m_listing;
}

void CCaptureFrames::OnListProgress() {
    if (!m_listing)
        return;
    const CaptureFrameIndex::Progress progress = m_index->GetProgress();
    QTableView& list = FrameList();
    const bool firstRows = m_model->rowCount() == 0 && progress.frames > 0;
    m_model->ShowFramesFound(progress.frames);
    if (firstRows)
        list.setCurrentIndex(m_model->index(0, 0));
    FitNumberColumns(progress.frames, progress.longestFrame);
    if (progress.fileSize > 0)
        FindControl<QProgressBar>(*this, IDC_CAPTURE_FRAME_PROGRESS)
            ->setValue(static_cast<int>(progress.bytesRead * 1000 / progress.fileSize));
    if (!progress.finished) {
        ShowFrameCount(progress.frames);
        return;
    }

    m_listing = false;
    m_progressTimer.stop();
    FindControl(*this, IDC_CAPTURE_FRAME_PROGRESS)->hide();
    FindControl(*this, IDC_CAPTURE_FRAME_STOP)->hide();
    ShowFrameCount(progress.frames);
    // A capture that breaks off still offers the frames before the break.
    if (!progress.result.ok)
        MessageBox::Show(this, FileMessageText(progress.result.message, m_path.toStdString()));
    else if (progress.frames == 0 && !m_stopped)
        MessageBox::Show(
            this, FileMessageText(tr("このキャプチャにはフレームがありません。").toStdString(),
                                  m_path.toStdString()));
    if (progress.frames == 0 && !m_stopped)
        reject();
}

void CCaptureFrames::OnStopListing() {
    m_stopped = true;
    m_index->Stop();
}

void CCaptureFrames::ShowFrameCount(int64_t frames) {
    const QString count =
        tr("%1: %n フレーム", nullptr, static_cast<int>(std::min<int64_t>(frames, INT_MAX)))
            .arg(QFileInfo(m_path).fileName());
    m_ui->fileLine->setText(m_stopped && !m_listing ? tr("%1 (一覧の作成を中止しました)").arg(count)
                                                    : count);
}

// The numbers are never cut off: their columns fit the largest number and
// the longest frame found, whichever rows are on screen.
void CCaptureFrames::FitNumberColumns(int64_t frames, size_t longestFrame) {
    QTableView& list = FrameList();
    QHeaderView& header = *list.horizontalHeader();
    const struct {
        int column;
        uint64_t largest;
    } columns[] = {{CaptureFrameModel::NumberColumn, static_cast<uint64_t>(frames)},
                   {CaptureFrameModel::LengthColumn, longestFrame}};
    for (const auto& fit : columns) {
        const int width =
            std::max(header.sectionSizeHint(fit.column), WidthOfDigits(DigitsOf(fit.largest)));
        if (width > list.columnWidth(fit.column))
            list.setColumnWidth(fit.column, width);
    }
}

// The width a cell of that many digits needs, measured as the view's cells are.
int CCaptureFrames::WidthOfDigits(int digits) const {
    const QTableView& list = FrameList();
    QStyleOptionViewItem cell;
    cell.initFrom(&list);
    cell.font = list.font();
    cell.fontMetrics = list.fontMetrics();
    cell.features = QStyleOptionViewItem::HasDisplay;
    cell.text = QString(digits, QLatin1Char('0'));
    return list.style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), &list).width();
}

QTableView& CCaptureFrames::FrameList() const {
    return *FindControl<QTableView>(*this, IDC_CAPTURE_FRAME_LIST);
}
