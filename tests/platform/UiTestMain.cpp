// main() of the UI tests: a QApplication on the offscreen platform (unless the
// environment names another) in the application's style, and a guard that
// answers and reports any message box no test expected.
#include <QApplication>

#include <gtest/gtest.h>

#include "Application.h"
#include "MessageBoxAnswerer.h"

namespace {

QtMessageHandler s_defaultHandler;

// The offscreen platform warns of what it cannot do (size hints, raise) for
// every window it shows.
void DropOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith("This plugin does not support"))
        s_defaultHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
    s_defaultHandler = qInstallMessageHandler(DropOffscreenNoise);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetUpApplication(application);
    ::testing::InitGoogleTest(&argc, argv);
    MessageBoxAnswerer guard(MessageBoxAnswerer::Unexpected);
    return RUN_ALL_TESTS();
}

// Fontconfig keeps its font cache until the process ends; LeakSanitizer
// would report that as a leak of every test that renders text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
