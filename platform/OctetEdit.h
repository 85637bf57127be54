#pragma once

#include <QLineEdit>
#include <QStringList>

#include <span>

// One octet typed as two hexadecimal characters, centred and shown in lower
// case: typing FF shows ff, and a third character cannot be typed. A whole
// address pasted into one octet of a row, by Ctrl+V or the context menu,
// fills the row (JoinOctetRow).
class OctetEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit OctetEdit(QWidget* parent = nullptr);

signals:
    // A paste with more than one octet on the clipboard.
    void OctetsPasted(const QStringList& octets);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Hands a whole address on the clipboard to the row; false when there is none.
    bool PasteOctets();
};

// Makes edits, left to right, one address: pasting as many octets as the row
// has into any of them fills them all; another count changes nothing.
void JoinOctetRow(std::span<OctetEdit* const> row);
