// Saves a picture of every tab of the header sheet as DIR/sheet-<tab>.png,
// for the README and for checking the layouts by eye. Run it under a real
// (virtual) display with a Japanese font:
//   xvfb-run -a -s "-screen 0 1280x1024x24" sheet_screenshots docs/screenshots
#include <QApplication>
#include <QDir>
#include <QTabBar>
#include <QTimer>

#include <cstdint>
#include <cstdio>

#include "CHeaderSheet.h"
#include "CHeaders.h"
#include "FrameDefinition.h"
#include "ToolApplication.h"

int main(int argc, char** argv) {
    ToolApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s [--lang ja|en] DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));

    // What the application fills in at start-up on a typical machine.
    FrameDefinition definition;
    CHeaders& headers = definition.m_headers;
    const uint8_t adapter[6] = {0x00, 0x0c, 0x29, 0x3a, 0x5b, 0x7c};
    headers.m_mac.FillFromAdapter(adapter);
    headers.m_arp.FillFromAdapter(adapter);
    headers.m_ip.m_srcAddr = 0xc0a8000a;  // 192.168.0.10
    // A typed payload shows the data box in use.
    headers.m_payload.m_dataEntry = 1;
    headers.m_payload.m_data =
        "00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f\r\n"
        "de ad be ef ca fe ba be 10 20 30 40 50 60 70 80\r\n";

    CHeaderSheet sheet(definition, Ipv4, Udp);
    int failures = 0;
    QTimer::singleShot(0, [&] {
        QDialog& window = *sheet.GetWindow();
        const QTabBar& tabs = *window.findChild<QTabBar*>();
        for (int i = 0; i < tabs.count(); ++i) {
            sheet.SetActivePage(i);
            QApplication::processEvents();
            const QString path = dir.filePath("sheet-" + tabs.tabText(i).toLower() + ".png");
            if (!window.grab().save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                ++failures;
            }
        }
        window.reject();
    });
    sheet.DoModal();
    return failures == 0 ? 0 : 1;
}
