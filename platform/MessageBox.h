#pragma once

#include <QString>

class QWidget;

// Message boxes captioned with the application's name, modal until answered
// and centred over the window they belong to: the modal dialog in front, else
// the owner's window, else the active window. Callers name the owner: right
// after a file dialog has closed the window system has not yet made the
// window that opened it active again, and a box without one would sit in the
// middle of the screen.
class MessageBox {
public:
    enum Icon { Information, Exclamation };

    // One OK button.
    static void Show(QWidget* owner, const QString& text, Icon icon = Exclamation);
    static void Show(const QString& text, Icon icon = Exclamation) { Show(nullptr, text, icon); }
    // OK and Cancel; true when the answer is OK.
    static bool AskOkCancel(QWidget* owner, const QString& text);
    static bool AskOkCancel(const QString& text) { return AskOkCancel(nullptr, text); }
};
