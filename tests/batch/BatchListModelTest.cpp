// The batch list's model over a host's lines: rows moved together before a
// row, the mark of the row being sent moving with its row, and drops.
#include <QAbstractItemModelTester>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BatchListModel.h"

namespace {

// One line per letter, so that an order reads as a word.
std::vector<std::string> Lines(const std::string& letters) {
    std::vector<std::string> lines;
    for (char letter : letters)
        lines.push_back(std::string(1, letter) + ".qvf,/data/" + letter + ".qvf,0\n");
    return lines;
}

TEST(BatchListModel, MovesRowsTogetherInTheirOrderBeforeARow) {
    struct Case {
        const char* what;
        std::vector<int> rows;
        int before;
        std::string order;
    };
    const Case cases[] = {
        {"one row up", {3}, 1, "adbce"},
        {"one row down", {0}, 3, "bcade"},
        {"one row to the end", {1}, 5, "acdeb"},
        {"one row onto its own place", {2}, 3, "abcde"},
        {"a block down", {0, 1}, 4, "cdabe"},
        {"rows apart to the top", {1, 3}, 0, "bdace"},
        {"rows apart to the end", {0, 2}, 5, "bdeac"},
        {"rows apart around the place, given out of order", {4, 0, 2}, 2, "baced"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = Lines("abcde");
        BatchListModel model(lines, Qt::yellow);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        const int hot = c.rows.back();
        model.SetHotRow(hot);
        model.MoveRows(c.rows, c.before);
        EXPECT_EQ(lines, Lines(c.order)) << c.what;
        EXPECT_EQ(model.GetHotRow(), static_cast<int>(c.order.find(static_cast<char>('a' + hot))))
            << c.what;
    }
}

TEST(BatchListModel, OnlyItsOwnDraggedRowsDropAndTheyMove) {
    std::vector<std::string> lines = Lines("abc");
    BatchListModel model(lines, Qt::yellow);
    std::vector<std::string> otherLines = Lines("x");
    BatchListModel other(otherLines, Qt::yellow);
    // A dragged row carries each of its cells.
    const std::unique_ptr<QMimeData> dragged(
        model.mimeData({model.index(0, 0), model.index(0, 1), model.index(0, 2)}));
    const std::unique_ptr<QMimeData> fromOther(other.mimeData({other.index(0, 0)}));
    QMimeData foreign;
    foreign.setData(model.mimeTypes().first(), "0");

    EXPECT_FALSE(model.dropMimeData(&foreign, Qt::MoveAction, 3, 0, {}));
    EXPECT_FALSE(model.dropMimeData(fromOther.get(), Qt::MoveAction, 3, 0, {}));
    EXPECT_FALSE(model.dropMimeData(dragged.get(), Qt::CopyAction, 3, 0, {}));
    EXPECT_EQ(lines, Lines("abc"));

    // Below the last row there is no row to drop before: the rows go to the end.
    EXPECT_TRUE(model.dropMimeData(dragged.get(), Qt::MoveAction, -1, -1, {}));
    EXPECT_EQ(lines, Lines("bca"));
    // The view then asks to remove the rows it dragged, as if they had been
    // copied: they have moved already.
    EXPECT_FALSE(model.removeRows(2, 1));
    EXPECT_EQ(lines, Lines("bca"));
}

}  // namespace
