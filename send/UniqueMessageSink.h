#pragma once

#include <string>
#include <unordered_set>

#include "MessageSink.h"

// Passes each distinct message on once: a stepped run rebuilds its frame for
// every frame and would otherwise repeat the same complaint endlessly.
class UniqueMessageSink final : public MessageSink {
public:
    explicit UniqueMessageSink(MessageSink& target) : m_target(target) {}
    void ShowMessage(const std::string& text) override {
        if (m_shown.insert(text).second)
            m_target.ShowMessage(text);
    }

private:
    MessageSink& m_target;
    std::unordered_set<std::string> m_shown;
};
