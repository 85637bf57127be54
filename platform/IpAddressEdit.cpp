#include "IpAddressEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

#include "PasteMenu.h"
#include "PastedAddress.h"

namespace {

// Up to three digits worth at most 255.
class OctetValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        if (input.size() > 3)
            return Invalid;
        for (QChar c : input)
            if (c < u'0' || c > u'9')
                return Invalid;
        return input.isEmpty() || input.toInt() <= 255 ? Acceptable : Invalid;
    }
};

}  // namespace

IpAddressEdit::IpAddressEdit(QWidget* parent) : QFrame(parent) {
    // One sunken box on the base colour, like a single edit.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(0);
    auto* validator = new OctetValidator(this);
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            layout->addWidget(new QLabel(".", this));
        auto* field = new QLineEdit(this);
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setValidator(validator);
        // One tab stop for the whole address: Tab leaves the control.
        field->setFocusPolicy(i == 0 ? Qt::StrongFocus : Qt::ClickFocus);
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this, i] { OnFieldEdited(i); });
        layout->addWidget(field, 1);
        m_fields[i] = field;
    }
    setFocusProxy(m_fields[0]);
}

uint32_t IpAddressEdit::GetAddress() const {
    uint32_t address = 0;
    for (const QLineEdit* field : m_fields)
        address = (address << 8) | field->text().toUInt();
    return address;
}

void IpAddressEdit::SetAddress(uint32_t address) {
    for (int i = 0; i < 4; ++i)
        m_fields[i]->setText(QString::number((address >> (24 - 8 * i)) & 0xff));
}

void IpAddressEdit::FocusField(int index, Landing landing) {
    QLineEdit* field = m_fields[index];
    field->setFocus(Qt::OtherFocusReason);
    if (landing == SelectAll)
        field->selectAll();
    else
        field->setCursorPosition(landing == AtStart ? 0 : static_cast<int>(field->text().size()));
}

void IpAddressEdit::OnFieldEdited(int index) {
    const QLineEdit* field = m_fields[index];
    if (index < 3 && field->text().size() == 3 && field->cursorPosition() == 3)
        FocusField(index + 1, SelectAll);
}

bool IpAddressEdit::PasteAddress() {
    const auto address = ParsePastedIpv4(QApplication::clipboard()->text());
    if (!address)
        return false;
    SetAddress(*address);
    FocusField(3, AtEnd);
    return true;
}

bool IpAddressEdit::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(m_fields.begin(), m_fields.end(), watched);
    if (found == m_fields.end() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ContextMenu))
        return QFrame::eventFilter(watched, event);
    QLineEdit* field = *found;
    if (event->type() == QEvent::ContextMenu) {
        ShowContextMenuWithPaste(*field, static_cast<QContextMenuEvent*>(event)->globalPos(),
                                 [this, field] {
                                     if (!PasteAddress())
                                         field->paste();
                                 });
        return true;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste))
        return PasteAddress() || QFrame::eventFilter(watched, event);
    const int index = static_cast<int>(found - m_fields.begin());
    const bool atStart = field->cursorPosition() == 0 && !field->hasSelectedText();
    const bool atEnd = field->cursorPosition() == field->text().size() && !field->hasSelectedText();
    switch (key->key()) {
        case Qt::Key_Period:
        case Qt::Key_Space:
            if (index < 3 && !field->text().isEmpty())
                FocusField(index + 1, SelectAll);
            return true;
        case Qt::Key_Right:
            if (index < 3 && atEnd) {
                FocusField(index + 1, AtStart);
                return true;
            }
            break;
        case Qt::Key_Left:
        case Qt::Key_Backspace:
            if (index > 0 && atStart) {
                FocusField(index - 1, AtEnd);
                return true;
            }
            break;
        default:
            break;
    }
    return QFrame::eventFilter(watched, event);
}
