// The window's list of a capture's frames on a large capture, offscreen:
// how long until the first rows are on screen and until the list is whole,
// the memory it holds while open, and the memory left once it closes.
//   capture_list_bench FILE.pcap          the list as the window makes it
//   capture_list_bench --whole FILE.pcap  the list made whole before it
//                                         shows, as the window made it before
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CCaptureFrames.h"
#include "CaptureFrameIndex.h"
#include "CaptureImport.h"
#include "Controls.h"
#include "resource.h"

namespace {

// A figure of /proc/self/status, in MiB.
double StatusMiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(std::strlen(field)))
                       .trimmed()
                       .split(' ')
                       .front()
                       .toDouble() /
                   1024;
    return 0;
}

void Report(const char* what, double value, const char* unit) {
    std::printf("  %-34s %10.1f %s\n", what, value, unit);
}

// Until the dialog's list holds rows and has drawn them.
void ShowLazyList(const std::string& path, QElapsedTimer& clock) {
    auto index = std::make_unique<CaptureFrameIndex>(path);
    if (!index->Open().ok) {
        std::fprintf(stderr, "not a capture: %s\n", path.c_str());
        std::exit(1);
    }
    CCaptureFrames dialog(QString::fromStdString(path), std::move(index), nullptr);
    dialog.show();
    QTableView& list = *FindControl<QTableView>(dialog, IDC_CAPTURE_FRAME_LIST);
    while (list.model()->rowCount() == 0 && dialog.IsListing())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    list.viewport()->repaint();
    Report("first rows shown after", static_cast<double>(clock.elapsed()), "ms");
    while (dialog.IsListing())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    Report("list whole after", static_cast<double>(clock.elapsed()), "ms");
    Report("rows", list.model()->rowCount(), "");
    QElapsedTimer jump;
    jump.start();
    list.scrollToBottom();
    list.viewport()->repaint();
    Report("jump to the last rows", static_cast<double>(jump.nsecsElapsed()) / 1e6, "ms");
    std::printf(
        "  number column fits the last row:  %s\n",
        list.columnWidth(0) >= static_cast<const QAbstractItemView&>(list).sizeHintForColumn(0)
            ? "yes"
            : "NO");
    Report("memory while open (RSS)", StatusMiB("VmRSS:"), "MiB");
}

// The list as it was made before: every frame's entry first, then every row
// an item, then shown.
void ShowWholeList(const std::string& path, QElapsedTimer& clock) {
    const CaptureListing listing = ListCaptureFrames(path);
    QTreeWidget list;
    list.setRootIsDecorated(false);
    list.setUniformRowHeights(true);
    list.setHeaderLabels(
        {QStringLiteral("No."), QStringLiteral("Length"), QStringLiteral("Summary")});
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(listing.frames.size()));
    for (const CaptureFrameEntry& frame : listing.frames)
        rows.append(
            new QTreeWidgetItem({QString::number(frame.number), QString::number(frame.length),
                                 QString::fromStdString(frame.summary)}));
    list.addTopLevelItems(rows);
    for (int column = 0; column < 2; ++column)
        list.resizeColumnToContents(column);
    list.resize(640, 360);
    list.show();
    list.viewport()->repaint();
    Report("first rows shown after", static_cast<double>(clock.elapsed()), "ms");
    Report("list whole after", static_cast<double>(clock.elapsed()), "ms");
    Report("rows", static_cast<double>(listing.frames.size()), "");
    Report("memory while open (RSS)", StatusMiB("VmRSS:"), "MiB");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bool whole = argc == 3 && std::strcmp(argv[1], "--whole") == 0;
    if (argc != 2 && !whole) {
        std::fprintf(stderr, "usage: %s [--whole] FILE.pcap\n", argv[0]);
        return 2;
    }
    const std::string path = argv[argc - 1];
    std::printf("%s list of %s\n", whole ? "whole (before)" : "lazy (now)", path.c_str());
    Report("memory before (RSS)", StatusMiB("VmRSS:"), "MiB");
    QElapsedTimer clock;
    clock.start();
    if (whole)
        ShowWholeList(path, clock);
    else
        ShowLazyList(path, clock);
    QCoreApplication::processEvents();
    Report("memory after it closed (RSS)", StatusMiB("VmRSS:"), "MiB");
    Report("peak memory (VmHWM)", StatusMiB("VmHWM:"), "MiB");
    return 0;
}
