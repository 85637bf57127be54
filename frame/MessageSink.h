#pragma once

#include <string>

// How the frame model tells the user something: the GUI shows a message box,
// the command-line tool prints, tests record.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

// Writes each message as a line on standard error.
MessageSink& StandardErrorSink();
