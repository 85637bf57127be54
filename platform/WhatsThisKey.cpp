#include "WhatsThisKey.h"

#include <QShortcut>
#include <QWhatsThis>
#include <QWidget>

void AddWhatsThisKey(QWidget& window) {
    QObject::connect(new QShortcut(QKeySequence::WhatsThis, &window), &QShortcut::activated,
                     &window, [] { QWhatsThis::enterWhatsThisMode(); });
}
