#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Answers the message boxes that open while it lives, so that no UI test ever
// waits on one, and records them. The answerer created last answers first.
// Boxes without a queued answer get OK; one created with Unexpected fails the
// test for every box it answers (the UI test main keeps one for the whole run).
class MessageBoxAnswerer : public QObject {
public:
    struct Box {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QWidget* owner;
        QRect geometry;  // where it showed, once answered
    };
    enum Policy { Expected, Unexpected };

    explicit MessageBoxAnswerer(Policy policy = Expected);
    ~MessageBoxAnswerer() override;

    void AnswerNext(QMessageBox::StandardButton button) { m_answers.push_back(button); }
    // Runs while each box is showing, before it is answered.
    void WhileShowing(std::function<void()> check) { m_whileShowing = std::move(check); }

    const std::vector<Box>& Boxes() const { return m_boxes; }
    QStringList Texts() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Policy m_policy;
    std::deque<QMessageBox::StandardButton> m_answers;
    std::function<void()> m_whileShowing;
    std::vector<Box> m_boxes;
};
