#pragma once

#include <QDialog>

// "バージョン情報 Quorvelin": the icon, the name and version, the copyright.
class CAboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDialog(QWidget* parent = nullptr);
};
