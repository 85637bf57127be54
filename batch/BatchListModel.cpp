#include "BatchListModel.h"

#include <QBrush>
#include <QFont>
#include <QMimeData>
#include <algorithm>
#include <array>

namespace {

constexpr int kColumnCount = 3;
constexpr int kIntervalColumn = 2;
constexpr char kRowsMimeType[] = "application/x-quorvelin-batch-rows";

// The rows a drag carries, with the list they come from: a drag from another
// list or another program never moves rows here.
class DraggedRows : public QMimeData {
public:
    DraggedRows(const BatchListModel* source, std::vector<int> rows)
        : m_source(source), m_rows(std::move(rows)) {
        setData(kRowsMimeType, {});
    }

    const BatchListModel* const m_source;
    const std::vector<int> m_rows;
};

const DraggedRows* RowsFrom(const BatchListModel& model, const QMimeData* data) {
    const auto* rows = dynamic_cast<const DraggedRows*>(data);
    return rows != nullptr && rows->m_source == &model ? rows : nullptr;
}

}  // namespace

BatchListModel::BatchListModel(std::vector<std::string>& lines, QColor hotTint, QObject* parent)
    : QAbstractTableModel(parent), m_lines(lines), m_hotTint(hotTint) {}

int BatchListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int BatchListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

// A name or path cut short in its column shows whole in its tooltip.
QVariant BatchListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const bool hot = index.row() == m_hot.row();
    switch (role) {
        case Qt::ToolTipRole:
            if (index.column() == kIntervalColumn)
                return {};
            [[fallthrough]];
        case Qt::DisplayRole: {
            const BatchLine line = GetRow(index.row());
            const std::array<const std::string*, kColumnCount> fields = {&line.name, &line.fullPath,
                                                                         &line.interval};
            return QString::fromStdString(*fields[static_cast<size_t>(index.column())]);
        }
        case Qt::BackgroundRole:
            return hot ? QBrush(m_hotTint) : QVariant();
        case Qt::FontRole: {
            if (!hot)
                return {};
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        default:
            return {};
    }
}

QVariant BatchListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount)
        return {};
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const std::array<QString, kColumnCount> headings = {tr("ファイル名"), tr("フルパス名"),
                                                        tr("インターバル(ミリ秒)")};
    return headings[static_cast<size_t>(section)];
}

// Rows take no drop on themselves: a drop goes between them, or after the
// last on the empty space below.
Qt::ItemFlags BatchListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

bool BatchListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                              const QModelIndex& destinationParent, int destinationChild) {
    const int rows = rowCount();
    if (sourceParent.isValid() || destinationParent.isValid() || count <= 0 || sourceRow < 0 ||
        sourceRow + count > rows || destinationChild < 0 || destinationChild > rows)
        return false;
    if (!beginMoveRows(sourceParent, sourceRow, sourceRow + count - 1, destinationParent,
                       destinationChild))
        return false;
    const auto first = m_lines.begin() + sourceRow;
    const auto last = first + count;
    const auto destination = m_lines.begin() + destinationChild;
    if (destinationChild < sourceRow)
        std::rotate(destination, first, last);
    else
        std::rotate(first, last, destination);
    endMoveRows();
    return true;
}

// Rows above the place move down, the last of them first, and rows below it
// move up, the first of them first: each then still stands where it was
// when its turn comes, and none moves one already placed.
void BatchListModel::MoveRows(std::vector<int> rows, int before) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const auto above =
        static_cast<int>(std::lower_bound(rows.begin(), rows.end(), before) - rows.begin());
    const int first = before - above;  // where the moved rows begin
    // Downwards the destination counts the moving row itself.
    for (int i = above - 1; i >= 0; --i)
        moveRows({}, rows[static_cast<size_t>(i)], 1, {}, first + i + 1);
    for (int i = above; i < static_cast<int>(rows.size()); ++i)
        moveRows({}, rows[static_cast<size_t>(i)], 1, {}, first + i);
}

Qt::DropActions BatchListModel::supportedDragActions() const {
    return Qt::MoveAction;
}

Qt::DropActions BatchListModel::supportedDropActions() const {
    return Qt::MoveAction;
}

QStringList BatchListModel::mimeTypes() const {
    return {kRowsMimeType};
}

QMimeData* BatchListModel::mimeData(const QModelIndexList& indexes) const {
    std::vector<int> rows;
    for (const QModelIndex& index : indexes)
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows.empty() ? nullptr : new DraggedRows(this, std::move(rows));
}

bool BatchListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                     int /*column*/, const QModelIndex& parent) const {
    return action == Qt::MoveAction && !parent.isValid() && row <= rowCount() &&
           RowsFrom(*this, data) != nullptr;
}

// A drop on the empty space below the rows (row -1) moves them to the end.
bool BatchListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                  const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    MoveRows(RowsFrom(*this, data)->m_rows, row < 0 ? rowCount() : row);
    return true;
}

BatchLine BatchListModel::GetRow(int row) const {
    return ParseBatchLine(m_lines[static_cast<size_t>(row)]);
}

std::vector<BatchLine> BatchListModel::GetRows() const {
    std::vector<BatchLine> rows;
    for (const std::string& line : m_lines)
        rows.push_back(ParseBatchLine(line));
    return rows;
}

void BatchListModel::SetRow(int row, const BatchLine& line) {
    m_lines[static_cast<size_t>(row)] = BuildBatchLine(line);
    RowChanged(row);
}

void BatchListModel::AppendRow(const BatchLine& line) {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_lines.push_back(BuildBatchLine(line));
    endInsertRows();
}

void BatchListModel::RemoveRow(int row) {
    beginRemoveRows({}, row, row);
    m_lines.erase(m_lines.begin() + row);
    endRemoveRows();
}

void BatchListModel::SetRows(const std::vector<BatchLine>& rows) {
    beginResetModel();
    m_lines.clear();
    for (const BatchLine& row : rows)
        m_lines.push_back(BuildBatchLine(row));
    endResetModel();
}

int BatchListModel::GetHotRow() const {
    return m_hot.isValid() ? m_hot.row() : -1;
}

void BatchListModel::SetHotRow(int row) {
    const int previous = GetHotRow();
    m_hot = QPersistentModelIndex(index(row, 0));
    if (previous >= 0)
        RowChanged(previous);
    if (row >= 0)
        RowChanged(row);
}

void BatchListModel::RowChanged(int row) {
    emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
}
