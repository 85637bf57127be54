#pragma once

#include <QString>
#include <QWidget>

// Controls are addressed by their resource numbers: a control's object name
// is "id" followed by its number ("id1097"), which Designer and uic accept.
QString ControlName(int id);

// The control numbered id among root's descendants, or nullptr.
QWidget* FindControl(const QWidget& root, int id);

template <class Control>
Control* FindControl(const QWidget& root, int id) {
    return qobject_cast<Control*>(FindControl(root, id));
}
