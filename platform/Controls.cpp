#include "Controls.h"

QString ControlName(int id) {
    return QStringLiteral("id%1").arg(id);
}

QWidget* FindControl(const QWidget& root, int id) {
    return root.findChild<QWidget*>(ControlName(id));
}
