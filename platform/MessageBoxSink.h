#pragma once

#include "MessageSink.h"

// The model's messages as message boxes with an OK button, shown on the UI
// thread. A worker thread that reports waits until the user has closed the box.
class MessageBoxSink final : public MessageSink {
public:
    void ShowMessage(const std::string& text) override;
};
