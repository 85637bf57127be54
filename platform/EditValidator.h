#pragma once

#include <QValidator>

class QLineEdit;

// What an edit lets the user type: digits only, letters turned to lower case,
// at most so many characters. Texts set by code are kept as they are (but in
// lower case), so a value loaded from a file can still be refused on reading.
class EditValidator : public QValidator {
    Q_OBJECT
public:
    enum Rule { NoRule = 0, DigitsOnly = 1, LowerCase = 2 };
    Q_DECLARE_FLAGS(Rules, Rule)

    explicit EditValidator(Rules rules, int maxLength = 0, QObject* parent = nullptr);

    void SetMaxLength(int maxLength) { m_maxLength = maxLength; }
    State validate(QString& input, int& position) const override;

private:
    Rules m_rules;
    int m_maxLength;  // 0: no limit
};
Q_DECLARE_OPERATORS_FOR_FLAGS(EditValidator::Rules)

// Limits what can be typed into edit to maxLength characters, keeping its
// other typing rules.
void LimitText(QLineEdit& edit, int maxLength);
