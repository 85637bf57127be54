#pragma once

#include <QString>

// Message boxes captioned with the application's name and owned by the modal
// dialog in front or else the active window, modal until answered.
class MessageBox {
public:
    enum Icon { Information, Exclamation };

    // One OK button.
    static void Show(const QString& text, Icon icon = Exclamation);
    // OK and Cancel; true when the answer is OK.
    static bool AskOkCancel(const QString& text);
};
