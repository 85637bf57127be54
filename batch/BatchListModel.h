#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QPersistentModelIndex>
#include <string>
#include <vector>

#include "BatchLine.h"

// The batch list as the dialog shows it, in three columns (name, full path,
// interval), over the host's lines: those stay the only copy of the list.
// Its own rows are dragged to a new place; the row being sent is marked.
//
// Rows change through AppendRow/SetRow/RemoveRow/SetRows, never through
// removeRows or setData: after a move drop the view asks removeRows to take
// away the rows it thinks were copied, and here the drop has moved them.
class BatchListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // hotTint fills the row being sent.
    BatchListModel(std::vector<std::string>& lines, QColor hotTint, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // One block of rows of the list; false for a move onto itself.
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // Only rows dragged from this list drop on it, and they move.
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    BatchLine GetRow(int row) const;
    std::vector<BatchLine> GetRows() const;
    void SetRow(int row, const BatchLine& line);
    void AppendRow(const BatchLine& line);
    void RemoveRow(int row);
    // The list becomes these rows.
    void SetRows(const std::vector<BatchLine>& rows);
    // Moves rows (in any order) so that they stand together, in their order,
    // before the row that was at index before (the row count: at the end).
    void MoveRows(std::vector<int> rows, int before);

    // The row marked as the one being sent, -1 for none. The mark travels
    // with its row when rows move, and goes with it.
    int GetHotRow() const;
    void SetHotRow(int row);

private:
    void RowChanged(int row);

    std::vector<std::string>& m_lines;
    QColor m_hotTint;
    QPersistentModelIndex m_hot;
};
