// quorvelin: compose Ethernet frames by hand and send them.
#include <QApplication>

#include "Application.h"
#include "CQuorvelinApp.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    SetUpApplication(application);

    CQuorvelinApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    const int status = QApplication::exec();
    app.ExitInstance();
    return status;
}
