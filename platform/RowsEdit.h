#pragma once

#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

class QPushButton;
class QTableWidget;

// A table of rows (options, tags, labels) with buttons to add a row after
// the current one, remove it, and move it up or down. Each cell is a text;
// DataExchange::Rows turns them into a record's rows. In a .ui file the
// column captions are the string list property "columns".
class RowsEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList columns READ GetColumns WRITE SetColumns)
public:
    explicit RowsEdit(QWidget* parent = nullptr);

    QStringList GetColumns() const;
    void SetColumns(const QStringList& captions);

    using Cells = std::vector<std::vector<std::string>>;
    void SetCells(const Cells& rows);
    Cells GetCells() const;
    // The texts a row added by the button starts with.
    void SetNewRow(std::vector<std::string> texts) { m_newRow = std::move(texts); }
    // Puts the cursor on a cell, to show what was refused.
    void FocusCell(int row, int column);

private:
    void AddRow();
    void RemoveRow();
    void MoveRow(int by);
    void SetRow(int row, const std::vector<std::string>& texts);
    void UpdateButtons();

    QTableWidget* m_table;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_up;
    QPushButton* m_down;
    std::vector<std::string> m_newRow;
};
