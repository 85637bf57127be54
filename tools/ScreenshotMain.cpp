// Renders the main window to a PNG, for the README: run under xvfb-run so
// the real fonts are used. Usage: quorvelin-screenshot OUT.png
#include <QApplication>
#include <cstdio>

#include "Application.h"
#include "CMainFrame.h"
#include "CQuorvelinView.h"
#include "RecentFileList.h"
#include "SaveWhenShown.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    SetUpApplication(application);
    if (argc < 2) {
        std::fputs("usage: quorvelin-screenshot OUT.png\n", stderr);
        return 2;
    }
    RecentFileList recentFiles;
    CMainFrame frame(InterfaceDiscovery{}, recentFiles);
    frame.show();
    return SaveWhenShown(frame, argv[1]);
}
