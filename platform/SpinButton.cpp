#include "SpinButton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

}  // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent),
      m_up(MakeArrow(Qt::UpArrow, "up", this)),
      m_down(MakeArrow(Qt::DownArrow, "down", this)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void SpinButton::SetBuddy(QLineEdit* buddy) {
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy) {
        m_buddy->installEventFilter(this);
        setEnabled(m_buddy->isEnabled());
    }
}

QLineEdit* SpinButton::GetBuddy() {
    // A buddy named in a .ui file may come after the spin button there.
    if (!m_buddy && !m_buddyName.isEmpty())
        SetBuddy(window()->findChild<QLineEdit*>(m_buddyName));
    return m_buddy;
}

void SpinButton::SetBuddyName(const QString& objectName) {
    m_buddyName = objectName;
    SetBuddy(nullptr);
    GetBuddy();
}

void SpinButton::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
}

void SpinButton::Step(int steps) {
    QLineEdit* buddy = GetBuddy();
    if (!buddy)
        return;
    bool isNumber = false;
    const int shown = buddy->text().trimmed().toInt(&isNumber);
    if (isNumber)
        m_position = shown;
    const long long next = static_cast<long long>(m_position) + steps;
    m_position = static_cast<int>(std::clamp<long long>(next, m_lower, m_upper));
    buddy->setText(QString::number(m_position));
}

QSize SpinButton::sizeHint() const {
    const int height = fontMetrics().height() + 8;
    return {height * 2 / 3, height};
}

void SpinButton::showEvent(QShowEvent* event) {
    GetBuddy();  // so that the buddy's arrow keys work from the start
    QWidget::showEvent(event);
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
    // The type first: a buddy being destroyed is no QLineEdit any more.
    if (event->type() == QEvent::EnabledChange && watched == m_buddy)
        setEnabled(m_buddy->isEnabled());
    if (event->type() == QEvent::KeyPress && watched == m_buddy) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
