#include "Application.h"

#include <QApplication>
#include <QStyleFactory>

void SetUpApplication(QApplication& application) {
    application.setStyle(QStyleFactory::create("Fusion"));
    application.setApplicationName(kApplicationName);
}
