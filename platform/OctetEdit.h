#pragma once

#include <QLineEdit>

// One octet typed as two hexadecimal characters, centred and shown in lower
// case: typing FF shows ff, and a third character cannot be typed.
class OctetEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit OctetEdit(QWidget* parent = nullptr);
};
