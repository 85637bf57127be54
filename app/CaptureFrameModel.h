#pragma once

#include <QAbstractTableModel>
#include <memory>

class CaptureFrameIndex;
class CaptureFrameRows;

// The frames of a capture as the rows of a table: number, length, summary.
// Rows are added as the index finds frames; a row's texts are made when the
// view shows it, so the list of a capture of millions of frames costs the
// index and the rows on screen.
class CaptureFrameModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NumberColumn, LengthColumn, SummaryColumn, ColumnCount };

    CaptureFrameModel(const CaptureFrameIndex& index, QObject* parent);
    ~CaptureFrameModel() override;

    // Adds the rows of the frames the index holds beyond those shown.
    void ShowFramesFound(int64_t frames);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::unique_ptr<CaptureFrameRows> m_rows;
    int m_shown = 0;
};
