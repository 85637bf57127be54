// Renders the main window to a PNG, for the README: run under xvfb-run so
// the real fonts are used. Usage: quorvelin-screenshot OUT.png
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "Application.h"
#include "CMainFrame.h"
#include "CQuorvelinView.h"
#include "RecentFileList.h"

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
    QTimer::singleShot(500, [&] {
        frame.grab().save(QString::fromLocal8Bit(argv[1]));
        QApplication::quit();
    });
    return QApplication::exec();
}
