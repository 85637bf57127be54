#pragma once

#include <QPoint>

#include <functional>

class QLineEdit;

// Shows edit's own context menu at globalPos with its Paste entry calling
// paste instead, so that a whole address pasted from the menu fills its row
// as Ctrl+V does. (QLineEdit::paste is not virtual: the entry itself has to
// be pointed elsewhere.)
void ShowContextMenuWithPaste(QLineEdit& edit, const QPoint& globalPos,
                              const std::function<void()>& paste);
