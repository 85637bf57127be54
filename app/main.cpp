// quorvelin: compose Ethernet frames by hand and send them.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <optional>

#include "Application.h"
#include "CQuorvelinApp.h"
#include "LanguageChoice.h"
#include "Translation.h"
#include "Version.h"

int main(int argc, char** argv) {
    // Answered before any window or display is needed.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("quorvelin %s\n", kQuorvelinVersion);
        return 0;
    }
    std::optional<Language> requested;
    if (!TakeLanguageOption(argc, argv, requested, "quorvelin"))
        return 2;
    QApplication application(argc, argv);
    SetUpApplication(application);
    Translation translation(StartLanguage(requested));
    translation.InstallInto(application);

    CQuorvelinApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    const int status = QApplication::exec();
    app.ExitInstance();
    return status;
}
