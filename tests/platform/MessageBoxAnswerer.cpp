#include "MessageBoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const char kAnswered[] = "answeredByTest";

}  // namespace

MessageBoxAnswerer::MessageBoxAnswerer(Policy policy) : m_policy(policy) {
    qApp->installEventFilter(this);
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    qApp->removeEventFilter(this);
}

QStringList MessageBoxAnswerer::Texts() const {
    QStringList texts;
    for (const Box& box : m_boxes)
        texts.append(box.text);
    return texts;
}

bool MessageBoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box || event->type() != QEvent::Show || box->property(kAnswered).toBool())
        return false;
    box->setProperty(kAnswered, true);
    m_boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                       box->parentWidget(), QRect()});
    if (m_policy == Unexpected)
        ADD_FAILURE() << "unexpected message box: " << box->text().toStdString();
    if (m_whileShowing)
        m_whileShowing();
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    // Answered from the box's own event loop: exec() has not started it yet.
    // It takes its place once shown: the filter sees the event before the box does.
    QTimer::singleShot(0, box, [this, index = m_boxes.size() - 1, box, answer] {
        m_boxes[index].geometry = box->geometry();
        if (QAbstractButton* button = box->button(answer)) {
            button->click();
        } else {
            ADD_FAILURE() << "the box has no such button: " << box->text().toStdString();
            box->reject();
        }
    });
    return false;
}
