#include "OctetEdit.h"

#include "EditValidator.h"

OctetEdit::OctetEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    setValidator(new EditValidator(EditValidator::LowerCase, 2, this));
}
