// Saves a picture of each small dialog (frame display, batch row, capture
// replay, version information, help) as DIR/<name>.png, for checking their texts and layouts
// by eye in each language:
//   xvfb-run -a dialog_screenshots --lang en docs/screenshots/en
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "CAboutDialog.h"
#include "CCaptureReplay.h"
#include "CFrameDump.h"
#include "CMpline.h"
#include "FrameDefinition.h"
#include "HelpWindow.h"
#include "MessageSink.h"
#include "ToolApplication.h"

int main(int argc, char** argv) {
    ToolApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s [--lang ja|en] DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    FrameDefinition definition;
    using Make = std::function<std::unique_ptr<QWidget>()>;
    const std::vector<std::pair<const char*, Make>> windows = {
        {"frame-display",
         [&] { return std::make_unique<CFrameDump>(definition, StandardErrorSink(), nullptr); }},
        {"batch-line",
         [] { return std::make_unique<CMpline>(nullptr, "1000", "arp-request.qvf"); }},
        {"capture-replay",
         [] {
             // Paced by a rate, so that the rate's row shows enabled.
             auto replay = std::make_unique<CCaptureReplay>(nullptr, "capture.pcapng");
             replay->m_timing = CCaptureReplay::ByRate;
             replay->m_rate = {"10Mbit", 1, 0};
             replay->UpdateData(false);
             return replay;
         }},
        {"about", [] { return std::make_unique<CAboutDialog>(); }},
        {"help",
         [] {
             auto help = std::make_unique<HelpWindow>();
             help->Open({});
             return help;
         }},
    };
    int failures = 0;
    QTimer::singleShot(0, [&] {
        for (const auto& [name, make] : windows) {
            const std::unique_ptr<QWidget> window = make();
            window->show();
            // Laid out and painted with the real fonts before the picture.
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            const QString path = dir.filePath(QString::fromLatin1(name) + ".png");
            if (!window->grab().save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                ++failures;
            }
        }
        QApplication::exit(failures == 0 ? 0 : 1);
    });
    return QApplication::exec();
}
