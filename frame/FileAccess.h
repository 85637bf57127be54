#pragma once

#include <string>

// The user's wording of a failed file operation on path, from its errno, in
// the standard phrases of the desktop platform ("%1 was not found." ...).
// fallback is used for an errno that has no phrase of its own.
std::string FileErrorText(int errorNumber, const std::string& path, const char* fallback);

// What a file operation tells its caller: success, or the message for the user.
struct FileResult {
    bool ok = true;
    std::string message;
    // A failed read that had already replaced part of its target.
    bool partial = false;

    static FileResult Success() { return {}; }
    static FileResult Failure(std::string text, bool partial = false) {
        return {false, std::move(text), partial};
    }
};

// Writes bytes to path so that a failure leaves the file that was there
// untouched: a temporary file beside it is written, flushed and renamed.
FileResult WriteFileAtomically(const std::string& path, const void* bytes, size_t count,
                               const char* failureText);
