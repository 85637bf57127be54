#include "CaptureFrameModel.h"

#include <algorithm>
#include <climits>

#include "CaptureFrameRows.h"

CaptureFrameModel::CaptureFrameModel(const CaptureFrameIndex& index, QObject* parent)
    : QAbstractTableModel(parent), m_rows(std::make_unique<CaptureFrameRows>(index)) {}

CaptureFrameModel::~CaptureFrameModel() = default;

void CaptureFrameModel::ShowFramesFound(int64_t frames) {
    // A view counts its rows in int.
    const int rows = static_cast<int>(std::min<int64_t>(frames, INT_MAX));
    if (rows <= m_shown)
        return;
    beginInsertRows({}, m_shown, rows - 1);
    m_shown = rows;
    endInsertRows();
}

int CaptureFrameModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_shown;
}

int CaptureFrameModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CaptureFrameModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::TextAlignmentRole && index.column() != SummaryColumn)
        return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const int64_t number = index.row() + int64_t{1};
    if (index.column() == NumberColumn)
        return QString::number(number);
    const CaptureFrameEntry* row = m_rows->Row(number);
    if (row == nullptr)
        return {};
    if (index.column() == LengthColumn)
        return QString::number(row->length);
    return QString::fromStdString(row->summary);
}

QVariant CaptureFrameModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole && section != SummaryColumn)
        return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
        case NumberColumn:
            return tr("番号");
        case LengthColumn:
            return tr("長さ");
        default:
            return tr("内容");
    }
}
