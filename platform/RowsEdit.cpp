#include "RowsEdit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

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
    Cells rows(static_cast<size_t>(m_table->rowCount()));
    for (int row = 0; row < m_table->rowCount(); ++row)
        for (int column = 0; column < m_table->columnCount(); ++column) {
            const QTableWidgetItem* item = m_table->item(row, column);
            rows[static_cast<size_t>(row)].push_back(item ? item->text().toStdString() : "");
        }
    return rows;
}

void RowsEdit::FocusCell(int row, int column) {
    m_table->setFocus(Qt::OtherFocusReason);
    m_table->setCurrentCell(row, column);
}

void RowsEdit::SetRow(int row, const std::vector<std::string>& texts) {
    for (int column = 0; column < m_table->columnCount(); ++column) {
        const auto at = static_cast<size_t>(column);
        m_table->setItem(row, column,
                         new QTableWidgetItem(QString::fromStdString(
                             at < texts.size() ? texts[at] : std::string())));
    }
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
