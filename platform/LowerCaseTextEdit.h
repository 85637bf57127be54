#pragma once

#include <QPlainTextEdit>

// A multi-line edit whose letters are shown in lower case, whether typed,
// pasted or set as a whole by code.
class LowerCaseTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LowerCaseTextEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void LowerSetText(int position, int removed, int added);
};
