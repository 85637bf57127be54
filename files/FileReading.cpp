#include "FileReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace {

// OpenRegularFile, telling what fstat says of the file in info.
FileResult OpenRegular(const std::string& path, const FileWording& wording, int& fd,
                       struct stat& info) {
    fd = -1;
    // Looked at before opening too: opening a device can already do something.
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        return FileResult::Failure(NotRegularFileText(path));
    const int opened = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (opened < 0)
        return FileResult::Failure(wording(errno, path));
    int error = fstat(opened, &info) == 0 ? 0 : errno;
    if (error == 0 && S_ISDIR(info.st_mode))
        error = EISDIR;
    if (error == 0 && !S_ISREG(info.st_mode)) {
        close(opened);
        return FileResult::Failure(NotRegularFileText(path));
    }
    if (error != 0) {
        close(opened);
        return FileResult::Failure(wording(error, path));
    }
    fd = opened;
    return FileResult::Success();
}

// Reads at most limit bytes of fd, whose size is told as size, into bytes,
// and closes it; the errno of a failure, or 0.
int ReadAndClose(int fd, off_t size, size_t limit, std::vector<uint8_t>& bytes) {
    int error = 0;
    try {
        bytes.reserve(std::min(static_cast<size_t>(std::max<off_t>(size, 0)), limit));
        uint8_t chunk[65536];
        while (bytes.size() < limit) {
            const ssize_t got = read(fd, chunk, std::min(sizeof chunk, limit - bytes.size()));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                error = errno;
            if (got <= 0)
                break;
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
    } catch (const std::bad_alloc&) {
        error = ENOMEM;
    }
    close(fd);
    return error;
}

FileResult Outcome(int error, const std::string& path, const char* failureText) {
    return error == 0 ? FileResult::Success()
                      : FileResult::Failure(FileErrorText(error, path, failureText));
}

// The start of both readers: bytes emptied, path open as a regular file.
FileResult OpenToRead(const std::string& path, const char* failureText, std::vector<uint8_t>& bytes,
                      int& fd, struct stat& info) {
    bytes.clear();
    return OpenRegular(path, FileWording::Standard(failureText), fd, info);
}

}  // namespace

FileResult OpenRegularFile(const std::string& path, const FileWording& wording, int& fd) {
    struct stat info {};
    return OpenRegular(path, wording, fd, info);
}

FileResult ReadFileStart(const std::string& path, size_t limit, std::vector<uint8_t>& bytes,
                         const char* failureText) {
    int fd = -1;
    struct stat info {};
    if (FileResult opened = OpenToRead(path, failureText, bytes, fd, info); !opened.ok)
        return opened;
    return Outcome(ReadAndClose(fd, info.st_size, limit, bytes), path, failureText);
}

FileResult ReadWholeFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes,
                         const char* failureText) {
    int fd = -1;
    struct stat info {};
    if (FileResult opened = OpenToRead(path, failureText, bytes, fd, info); !opened.ok)
        return opened;
    if (static_cast<uint64_t>(info.st_size) > limit) {
        close(fd);
        return Outcome(EFBIG, path, failureText);
    }
    // One byte past the limit tells a file that grew, or tells no size (as
    // those of /proc do), from one that fits.
    int error = ReadAndClose(fd, info.st_size, limit + 1, bytes);
    if (error == 0 && bytes.size() > limit) {
        bytes.clear();
        error = EFBIG;
    }
    return Outcome(error, path, failureText);
}
