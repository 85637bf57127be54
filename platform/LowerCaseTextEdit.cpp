#include "LowerCaseTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

LowerCaseTextEdit::LowerCaseTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChange, this, &LowerCaseTextEdit::LowerSetText);
}

void LowerCaseTextEdit::keyPressEvent(QKeyEvent* event) {
    const QString lower = event->text().toLower();
    if (lower == event->text()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent lowered(event->type(), event->key(), event->modifiers(), lower, event->isAutoRepeat(),
                      static_cast<quint16>(event->count()));
    QPlainTextEdit::keyPressEvent(&lowered);
    event->setAccepted(lowered.isAccepted());
}

void LowerCaseTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData lowered;
    lowered.setText(source->text().toLower());
    QPlainTextEdit::insertFromMimeData(&lowered);
}

void LowerCaseTextEdit::LowerSetText(int position, int, int added) {
    // Only a text set as a whole (setPlainText) changes the document with undo
    // switched off; typing and pasting arrive lowered already and keep their undo.
    if (document()->isUndoRedoEnabled())
        return;
    QTextCursor cursor(document());
    cursor.setPosition(position);
    cursor.setPosition(std::min(position + added, document()->characterCount() - 1),
                       QTextCursor::KeepAnchor);
    const QString text = cursor.selectedText();
    const QString lower = text.toLower();
    if (lower != text)
        cursor.insertText(lower);
}
