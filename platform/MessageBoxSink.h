#pragma once

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <string>

#include "MessageSink.h"

// The model's messages as message boxes with an OK button, shown on the UI
// thread; a worker thread that reports waits until the user has closed the
// box. Once silenced (its window is closing) no box is shown any more, not
// even one already asked for, so a worker never waits on a window that is
// going away.
class MessageBoxSink final : public MessageSink {
public:
    // The boxes belong to owner's window (MessageBox::Show), or without one
    // to the active window.
    explicit MessageBoxSink(QWidget* owner = nullptr) : m_owner(owner) {}

    void ShowMessage(const std::string& text) override;
    void Silence() { m_silenced.store(true); }
    void Unsilence() { m_silenced.store(false); }

private:
    QPointer<QWidget> m_owner;  // read on the UI thread only
    std::atomic<bool> m_silenced{false};
};
