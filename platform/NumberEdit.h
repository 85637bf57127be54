#pragma once

#include <QLineEdit>

// An edit that takes digits only, right-aligned: counts and intervals.
class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberEdit(QWidget* parent = nullptr);
};
