#include "NumberEdit.h"

#include "EditValidator.h"

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new EditValidator(EditValidator::DigitsOnly, 0, this));
}
