// Saves a picture of the batch send dialog with a few rows as FILE.png, for
// the README and for checking the layout by eye. Run it under a real
// (virtual) display with a Japanese font:
//   xvfb-run -a batch_screenshot docs/screenshots/batch-send.png
#include <QApplication>
#include <QTableView>

#include <cstdio>

#include "CMainFrame.h"
#include "CMpacket.h"
#include "CQuorvelinView.h"
#include "Controls.h"
#include "RecentFileList.h"
#include "SaveWhenShown.h"
#include "ToolApplication.h"
#include "resource.h"

int main(int argc, char** argv) {
    ToolApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s [--lang ja|en] FILE.png\n", argv[0]);
        return 2;
    }
    RecentFileList recentFiles;
    CMainFrame frame(InterfaceDiscovery{}, recentFiles);
    CQuorvelinView& view = frame.GetView();
    view.m_batchLines = {
        "arp-request.qvf,/home/user/frames/arp-request.qvf,1000\n",
        "syn-port-scan.qvf,/home/user/frames/syn-port-scan.qvf,500\n",
        "igmp-join.qvf,/home/user/frames/igmp-join.qvf,2000\n",
        "ipv6-udp-burst.qvf,/home/user/frames/ipv6-udp-burst.qvf,0\n",
    };
    CMpacket dialog(&view, view);
    dialog.show();
    FindControl<QTableView>(dialog, IDC_BATCH_LIST)->selectRow(1);
    return SaveWhenShown(dialog, argv[1]);
}
