#pragma once

#include <cstddef>
#include <string>

#include "FileMessages.h"
#include "FileResult.h"

// The new contents of a file, written beside it and put in its place only
// once complete, so that a failure, a stop or an abort leaves the file that
// was there untouched. A symbolic link is followed, even to a file that does
// not exist yet. What the user could not write, or is no regular file, is
// refused. A replaced file keeps its mode and, where the process may set it,
// its owner; a file with other hard links, or whose owner cannot be kept, is
// rewritten in place once complete, with a copy of its old contents safe
// beside it until then. One file per object; what is not committed is
// removed when it goes.
class ReplacementFile {
public:
    explicit ReplacementFile(FileWording wording) : m_wording(wording) {}
    ~ReplacementFile() { Abort(); }
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Opens the temporary file for the file path names.
    FileResult Open(const std::string& path);
    // Where the new contents go, from its start.
    int Descriptor() const { return m_fd; }
    // Flushes the new contents to disk and puts them in the file's place.
    FileResult Commit();
    // Removes the temporary file: the file stays as it was.
    void Abort();

private:
    FileResult Failed(int error) const;
    FileResult CopyOverTarget() const;

    FileWording m_wording;
    std::string m_path;    // as named, for the messages
    std::string m_target;  // its symbolic links followed
    std::string m_temporary;
    int m_fd = -1;
    bool m_inPlace = false;  // copied over the target rather than renamed
};

// Writes bytes to path through a ReplacementFile, in one go.
FileResult WriteFileAtomically(const std::string& path, const void* bytes, size_t count,
                               const char* failureText);
