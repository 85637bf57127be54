#pragma once

#include <string>
#include <utility>

// What a file operation tells its caller: success, or the message for the user.
struct FileResult {
    bool ok = true;
    std::string message;
    // A failed read of a file that opened but holds no whole frame definition:
    // its target may be partly replaced.
    bool partial = false;

    static FileResult Success() { return {}; }
    static FileResult Failure(std::string text, bool partial = false) {
        return {false, std::move(text), partial};
    }
};
