#include "OctetEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>

#include <vector>

#include "EditValidator.h"
#include "PasteMenu.h"
#include "PastedAddress.h"

OctetEdit::OctetEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    setValidator(new EditValidator(EditValidator::LowerCase, 2, this));
}

bool OctetEdit::PasteOctets() {
    const QStringList octets = SplitPastedOctets(QApplication::clipboard()->text());
    if (octets.isEmpty())
        return false;
    emit OctetsPasted(octets);
    return true;
}

void OctetEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly() && PasteOctets())
        return;
    QLineEdit::keyPressEvent(event);
}

void OctetEdit::contextMenuEvent(QContextMenuEvent* event) {
    ShowContextMenuWithPaste(*this, event->globalPos(), [this] {
        if (!PasteOctets())
            paste();
    });
}

void JoinOctetRow(std::span<OctetEdit* const> row) {
    const std::vector<QPointer<OctetEdit>> edits(row.begin(), row.end());
    for (OctetEdit* edit : row) {
        QObject::connect(edit, &OctetEdit::OctetsPasted, edit, [edits](const QStringList& octets) {
            if (static_cast<size_t>(octets.size()) != edits.size())
                return;
            for (size_t i = 0; i < edits.size(); ++i)
                edits[i]->setText(octets[static_cast<qsizetype>(i)]);
            edits.back()->setFocus(Qt::OtherFocusReason);
        });
    }
}
