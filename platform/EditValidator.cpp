#include "EditValidator.h"

#include <QLineEdit>

#include <algorithm>

EditValidator::EditValidator(Rules rules, int maxLength, QObject* parent)
    : QValidator(parent), m_rules(rules), m_maxLength(maxLength) {}

QValidator::State EditValidator::validate(QString& input, int&) const {
    if (m_rules & LowerCase)
        input = input.toLower();
    if ((m_rules & DigitsOnly) &&
        !std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return Invalid;
    if (m_maxLength > 0 && input.size() > m_maxLength)
        return Invalid;
    return Acceptable;
}

void LimitText(QLineEdit& edit, int maxLength) {
    // QLineEdit::setMaxLength would cut a longer text that is already there.
    if (auto* validator = qobject_cast<EditValidator*>(const_cast<QValidator*>(edit.validator())))
        validator->SetMaxLength(maxLength);
    else
        edit.setValidator(new EditValidator(EditValidator::NoRule, maxLength, &edit));
}
