#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "BatchLine.h"
#include "Controls.h"
#include "ModalScript.h"
#include "resource.h"

inline void Click(const QWidget& dialog, int id) {
    QTest::mouseClick(FindControl<QAbstractButton>(dialog, id), Qt::LeftButton);
}

inline QTableView& FileList(const QWidget& dialog) {
    return *FindControl<QTableView>(dialog, IDC_BATCH_LIST);
}

// The three columns of every row of the batch dialog's list, as shown.
inline std::vector<BatchLine> ListedRows(const QWidget& dialog) {
    const QAbstractItemModel& list = *FileList(dialog).model();
    const auto text = [&list](int row, int column) {
        return list.index(row, column).data().toString().toStdString();
    };
    std::vector<BatchLine> rows;
    for (int row = 0; row < list.rowCount(); ++row)
        rows.push_back({text(row, 0), text(row, 1), text(row, 2)});
    return rows;
}

// The lines the rows stand for, as the view keeps them.
inline std::vector<std::string> LinesOf(const std::vector<BatchLine>& rows) {
    std::vector<std::string> lines;
    for (const BatchLine& row : rows)
        lines.push_back(BuildBatchLine(row));
    return lines;
}

// The buttons a run disables, 閉じる among them.
inline constexpr int kListButtons[] = {
    IDC_BATCH_RUN,  IDC_BATCH_ADD, IDC_BATCH_EDIT, IDC_BATCH_DELETE, IDC_BATCH_LOAD,
    IDC_BATCH_SAVE, IDOK};

inline bool ListButtonsEnabled(const QWidget& dialog, bool enabled) {
    for (int id : kListButtons) {
        if (FindControl(dialog, id)->isEnabled() != enabled)
            return false;
    }
    return true;
}
