// Renders the main window to a PNG, for the README: run under xvfb-run so
// the real fonts are used. Usage: quorvelin-screenshot [--lang ja|en] OUT.png
#include <QApplication>
#include <cstdio>

#include "CMainFrame.h"
#include "CQuorvelinView.h"
#include "RecentFileList.h"
#include "SaveWhenShown.h"
#include "ToolApplication.h"

int main(int argc, char** argv) {
    ToolApplication application(argc, argv);
    if (argc < 2) {
        std::fputs("usage: quorvelin-screenshot [--lang ja|en] OUT.png\n", stderr);
        return 2;
    }
    RecentFileList recentFiles;
    CMainFrame frame(InterfaceDiscovery{}, recentFiles);
    frame.show();
    return SaveWhenShown(frame, argv[1]);
}
