#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The user's wording of a failed file operation on path, from its errno, in
// the standard phrases of the desktop platform ("%1 was not found." ...).
// fallback, with the system's reason beneath, is used for an errno that has no
// phrase of its own.
std::string FileErrorText(int errorNumber, const std::string& path, const char* fallback);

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

// Reads the first bytes of the regular file at path, at most limit of them.
// Anything else (a FIFO would block, a device never end) is refused at once.
FileResult ReadFileStart(const std::string& path, size_t limit, std::vector<uint8_t>& bytes,
                         const char* failureText);

// Writes bytes to path so that a failure leaves the file that was there
// untouched. A symbolic link is followed, even to a file that does not exist
// yet. What the user could not write, or is no regular file, is refused. A
// file replaced keeps its mode and, where the process may set it, its owner
// (a temporary file beside it is written, flushed and renamed over it); a
// file with other hard links, or whose owner cannot be kept, is rewritten in
// place after a copy of its old contents is safe beside it.
FileResult WriteFileAtomically(const std::string& path, const void* bytes, size_t count,
                               const char* failureText);

// For writers of their own that replace a file the same way.
// The file path names once its symbolic links are followed, also when the
// last link dangles: writing through it creates the file it names. Relative
// link contents count from the folder of the link. False, with the errno
// value in error, when the chain cannot be followed.
bool ResolveTarget(const std::string& path, std::string& target, int& error);
// A new file beside target, open for reading and writing, under a name no one
// else uses (returned in name); -1 with errno set.
int CreateBeside(const std::string& target, mode_t mode, std::string& name);
