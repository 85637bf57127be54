#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

// Up and down arrows attached to a buddy edit: each step reads the buddy's
// number, moves it by one within the range and writes it back in decimal
// without separators. The Up and Down keys in the buddy step too, also when
// the buddy is read-only. The arrows are greyed out and do nothing while the
// buddy is disabled, whoever disables it. In a .ui file the buddy is named by the dynamic
// property "buddy" (a string holding the buddy's object name, stdset="0").
class SpinButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString buddy READ GetBuddyName WRITE SetBuddyName)
public:
    explicit SpinButton(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* buddy);
    QLineEdit* GetBuddy();
    void SetBuddyName(const QString& objectName);
    QString GetBuddyName() const { return m_buddyName; }

    void SetRange(int lower, int upper);
    void Step(int steps);

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    QPointer<QLineEdit> m_buddy;
    QString m_buddyName;
    int m_lower = 0;
    int m_upper = 100;
    int m_position = 0;  // the last number stepped to, for a buddy without one
};
