#pragma once

#include <QLineEdit>
#include <QStringList>

#include <span>

// One octet typed as two hexadecimal characters, centred and shown in lower
// case: typing FF shows ff, and a third character cannot be typed. A whole
// address pasted into one octet of a row fills the row (JoinOctetRow).
class OctetEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit OctetEdit(QWidget* parent = nullptr);

signals:
    // Ctrl+V with more than one octet on the clipboard.
    void OctetsPasted(const QStringList& octets);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Makes edits, left to right, one address: pasting as many octets as the row
// has into any of them fills them all; another count changes nothing.
void JoinOctetRow(std::span<OctetEdit* const> row);
