// quorvelin: compose Ethernet frames by hand and send them.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "Application.h"
#include "CQuorvelinApp.h"
#include "LanguageChoice.h"
#include "Translation.h"
#include "Version.h"

namespace {

// Takes --lang CODE or --lang=CODE out of argv, so that Qt and the window
// see only their own arguments. False, with the message printed, for a code
// that is not a language of the window.
bool TakeLanguageOption(int& argc, char** argv, std::optional<Language>& language) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        int taken = 0;
        std::string_view code;
        if (argument == "--lang") {
            code = i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
            taken = 2;
        } else if (argument.starts_with("--lang=")) {
            code = argument.substr(7);
            taken = 1;
        } else {
            continue;
        }
        language = LanguageFromCode(code);
        if (!language) {
            std::fputs("quorvelin: --lang takes ja or en\n", stderr);
            return false;
        }
        for (int j = i; j + taken <= argc; ++j)
            argv[j] = argv[j + taken];
        argc -= taken;
        --i;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before any window or display is needed.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("quorvelin %s\n", kQuorvelinVersion);
        return 0;
    }
    std::optional<Language> requested;
    if (!TakeLanguageOption(argc, argv, requested))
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
