#pragma once

#include <string>

// The user's wording of a failed file operation on path, from its errno, in
// the standard phrases of the desktop platform ("%1 was not found." ...).
// fallback, with the system's reason beneath, is used for an errno that has no
// phrase of its own.
std::string FileErrorText(int errorNumber, const std::string& path, const char* fallback);

// Why a FIFO, a device or a socket is neither read nor replaced.
std::string NotRegularFileText(const std::string& path);

// How an operation words an errno for the user: the platform's phrases
// (FileErrorText) with a fallback, or the bare "path: reason" that the
// command-line tool and libpcap print.
class FileWording {
public:
    static FileWording Standard(const char* fallback) { return FileWording(fallback); }
    static FileWording Plain() { return FileWording(nullptr); }

    std::string operator()(int errorNumber, const std::string& path) const;

private:
    explicit FileWording(const char* fallback) : m_fallback(fallback) {}

    const char* m_fallback;  // null for the plain wording
};
