#pragma once

#include <atomic>
#include <string>

#include "MessageSink.h"

// Where a send run's frame-building messages go: an OK box on the UI thread,
// the worker waiting until it is closed. Once silenced (the window is
// closing) no box is shown any more, not even one already asked for, so the
// worker never waits on a window that is going away.
class WorkerMessageSink final : public MessageSink {
public:
    void ShowMessage(const std::string& text) override;
    void Silence() { m_silenced.store(true); }
    void Unsilence() { m_silenced.store(false); }

private:
    std::atomic<bool> m_silenced{false};
};
