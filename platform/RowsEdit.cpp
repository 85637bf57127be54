#include "RowsEdit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

// Picks a cell of a column with choices from a combo box; other cells are edited as text.
class ChoiceDelegate final : public QStyledItemDelegate {
public:
    explicit ChoiceDelegate(RowsEdit& rows) : QStyledItemDelegate(&rows), m_rows(rows) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (!m_rows.m_choices.contains(index.column()))
            return QStyledItemDelegate::createEditor(parent, option, index);
        const std::vector<RowsEdit::Choice> choices = m_rows.ChoicesAt(index.row(), index.column());
        if (choices.empty())
            return nullptr;
        auto* combo = new QComboBox(parent);
        for (const RowsEdit::Choice& choice : choices)
            combo->addItem(choice.caption, QString::fromStdString(choice.word));
        // A pick takes effect at once, so the cells that follow it change with it.
        connect(combo, &QComboBox::currentIndexChanged, combo,
                [this, combo, cell = QPersistentModelIndex(index)] { Pick(*combo, cell); });
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* combo = qobject_cast<QComboBox*>(editor);
        if (combo == nullptr) {
            QStyledItemDelegate::setEditorData(editor, index);
            return;
        }
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(combo->findData(index.data(Qt::UserRole)));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            Pick(*combo, index);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    void Pick(const QComboBox& combo, const QModelIndex& cell) const {
        if (!cell.isValid() || combo.currentIndex() < 0)
            return;
        m_rows.SetWord(cell.row(), cell.column(), combo.currentData().toString().toStdString());
        m_rows.FollowPicks(cell.row());
    }

    RowsEdit& m_rows;
};

RowsEdit::RowsEdit(QWidget* parent)
    : QWidget(parent),
      m_table(new QTableWidget(this)),
      m_add(new QPushButton(tr("追加"), this)),
      m_remove(new QPushButton(tr("削除"), this)),
      m_up(new QPushButton(tr("上へ"), this)),
      m_down(new QPushButton(tr("下へ"), this)) {
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setItemDelegate(new ChoiceDelegate(*this));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_add, m_remove, m_up, m_down})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &RowsEdit::AddRow);
    connect(m_remove, &QPushButton::clicked, this, &RowsEdit::RemoveRow);
    connect(m_up, &QPushButton::clicked, this, [this] { MoveRow(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { MoveRow(1); });
    connect(m_table, &QTableWidget::currentCellChanged, this, &RowsEdit::UpdateButtons);
    UpdateButtons();
}

QStringList RowsEdit::GetColumns() const {
    QStringList captions;
    for (int column = 0; column < m_table->columnCount(); ++column)
        captions << m_table->horizontalHeaderItem(column)->text();
    return captions;
}

void RowsEdit::SetColumns(const QStringList& captions) {
    m_table->setColumnCount(static_cast<int>(captions.size()));
    m_table->setHorizontalHeaderLabels(captions);
}

void RowsEdit::SetCells(const Cells& rows) {
    m_table->setRowCount(0);
    for (const std::vector<std::string>& texts : rows) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        SetRow(row, texts);
    }
    UpdateButtons();
}

RowsEdit::Cells RowsEdit::GetCells() const {
    Cells rows;
    for (int row = 0; row < m_table->rowCount(); ++row)
        rows.push_back(RowTexts(row));
    return rows;
}

void RowsEdit::FocusCell(int row, int column) {
    m_table->setFocus(Qt::OtherFocusReason);
    m_table->setCurrentCell(row, column);
}

void RowsEdit::SetColumnChoices(int column, ChoicesOf choices) {
    m_choices[column] = std::move(choices);
}

std::vector<RowsEdit::Choice> RowsEdit::ChoicesAt(int row, int column) const {
    return m_choices.at(column)(RowTexts(row));
}

std::vector<std::string> RowsEdit::RowTexts(int row) const {
    std::vector<std::string> texts;
    for (int column = 0; column < m_table->columnCount(); ++column) {
        const QTableWidgetItem* item = m_table->item(row, column);
        const QString text = item == nullptr              ? QString()
                             : m_choices.contains(column) ? item->data(Qt::UserRole).toString()
                                                          : item->text();
        texts.push_back(text.toStdString());
    }
    return texts;
}

void RowsEdit::SetWord(int row, int column, const std::string& word) {
    const std::vector<Choice> choices = ChoicesAt(row, column);
    const auto chosen = std::find_if(choices.begin(), choices.end(),
                                     [&word](const Choice& choice) { return choice.word == word; });
    // A word that is none of the choices (a file's) shows as it is.
    const QString caption =
        chosen != choices.end() ? chosen->caption : QString::fromStdString(word);
    QTableWidgetItem* item = m_table->item(row, column);
    item->setData(Qt::UserRole, QString::fromStdString(word));
    item->setText(caption);
}

void RowsEdit::FollowPicks(int row) {
    for (const auto& [column, choicesOf] : m_choices) {
        const std::vector<Choice> choices = ChoicesAt(row, column);
        const std::string word = RowTexts(row).at(static_cast<size_t>(column));
        const bool kept =
            std::any_of(choices.begin(), choices.end(),
                        [&word](const Choice& choice) { return choice.word == word; });
        SetWord(row, column, kept ? word : choices.empty() ? std::string() : choices.front().word);
    }
}

void RowsEdit::SetRow(int row, const std::vector<std::string>& texts) {
    for (int column = 0; column < m_table->columnCount(); ++column) {
        const auto at = static_cast<size_t>(column);
        const QString text = QString::fromStdString(at < texts.size() ? texts[at] : std::string());
        auto* item = new QTableWidgetItem(text);
        item->setData(Qt::UserRole, text);
        m_table->setItem(row, column, item);
    }
    // Captions once the whole row is there: a column's choices may follow another.
    for (const auto& [column, choicesOf] : m_choices)
        if (column < m_table->columnCount())
            SetWord(row, column, RowTexts(row).at(static_cast<size_t>(column)));
}

void RowsEdit::AddRow() {
    const int row = m_table->currentRow() + 1 > 0 ? m_table->currentRow() + 1 : m_table->rowCount();
    m_table->insertRow(row);
    SetRow(row, m_newRow);
    m_table->setCurrentCell(row, 0);
    UpdateButtons();
}

void RowsEdit::RemoveRow() {
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    m_table->removeRow(row);
    UpdateButtons();
}

void RowsEdit::MoveRow(int by) {
    const int row = m_table->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= m_table->rowCount())
        return;
    for (int column = 0; column < m_table->columnCount(); ++column) {
        QTableWidgetItem* moving = m_table->takeItem(row, column);
        m_table->setItem(row, column, m_table->takeItem(to, column));
        m_table->setItem(to, column, moving);
    }
    m_table->setCurrentCell(to, m_table->currentColumn());
}

void RowsEdit::UpdateButtons() {
    const int row = m_table->currentRow();
    m_remove->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row + 1 < m_table->rowCount());
}
