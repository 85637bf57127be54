#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QPushButton;
class QTableWidget;

// A table of rows (options, tags, labels) with buttons to add a row after
// the current one, remove it, and move it up or down. Each cell is a text;
// DataExchange::Rows turns them into a record's rows. In a .ui file the
// column captions are the string list property "columns". A column may
// instead be picked from a list (SetColumnChoices): it shows the chosen
// caption and holds its word.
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

    // What a picked cell may hold: the word it gives the row, and the
    // caption it shows.
    struct Choice {
        std::string word;
        QString caption;
    };
    // The choices of a cell, given the texts of its row: a column may
    // follow another (a field of the layer picked). None: the cell is empty.
    using ChoicesOf = std::function<std::vector<Choice>(const std::vector<std::string>& row)>;
    // Set before the cells. A cell whose word is no longer among its
    // choices, once another cell of its row is picked, takes the first.
    void SetColumnChoices(int column, ChoicesOf choices);

private:
    friend class ChoiceDelegate;
    std::vector<Choice> ChoicesAt(int row, int column) const;
    std::vector<std::string> RowTexts(int row) const;
    // Gives the cell the word and shows its caption.
    void SetWord(int row, int column, const std::string& word);
    // After a pick: each picked cell of row keeps its word if it may, else takes the first.
    void FollowPicks(int row);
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
    std::map<int, ChoicesOf> m_choices;
};
