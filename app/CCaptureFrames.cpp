#include "CCaptureFrames.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "Controls.h"
#include "WhatsThisKey.h"
#include "resource.h"
#include "ui_CaptureFrames.h"

CCaptureFrames::CCaptureFrames(const QString& fileName,
                               const std::vector<CaptureFrameEntry>& frames, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CaptureFrames>()) {
    m_ui->setupUi(this);
    AddWhatsThisKey(*this);
    m_ui->fileLine->setText(
        tr("%1: %n フレーム", nullptr, static_cast<int>(frames.size())).arg(fileName));

    QTreeWidget& list = FrameList();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(frames.size()));
    for (const CaptureFrameEntry& frame : frames) {
        auto* row =
            new QTreeWidgetItem({QString::number(frame.number), QString::number(frame.length),
                                 QString::fromStdString(frame.summary)});
        row->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        rows.append(row);
    }
    list.addTopLevelItems(rows);
    for (int column = 0; column < 2; ++column)
        list.resizeColumnToContents(column);
    if (!rows.isEmpty())
        list.setCurrentItem(rows.constFirst());
    connect(&list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
}

CCaptureFrames::~CCaptureFrames() = default;

int CCaptureFrames::GetChosenFrame() const {
    const QTreeWidgetItem* row = FrameList().currentItem();
    return row != nullptr ? row->text(0).toInt() : 0;
}

QTreeWidget& CCaptureFrames::FrameList() const {
    return *FindControl<QTreeWidget>(*this, IDC_CAPTURE_FRAME_LIST);
}
