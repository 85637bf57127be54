#include "FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

namespace {

std::string Substitute(std::string_view pattern, const std::string& path) {
    std::string text(pattern);
    const size_t at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, path);
    return text;
}

// Saving over a symbolic link replaces the file it points to, not the link.
std::string ResolveTarget(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

bool WriteAll(int fd, const void* bytes, size_t count) {
    const auto* next = static_cast<const char*>(bytes);
    while (count > 0) {
        const ssize_t written = write(fd, next, count);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

std::string FileErrorText(int errorNumber, const std::string& path, const char* fallback) {
    switch (errorNumber) {
        case ENOENT:
        case ENOTDIR:
            return Substitute("%1 was not found.", path);
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return Substitute("Access to %1 was denied.", path);
        case EMFILE:
        case ENFILE:
            return Substitute("%1 could not be opened because there are too many open files.",
                              path);
        case ENOSPC:
        case EDQUOT:
            return Substitute("Disk full while accessing %1.", path);
        case ENAMETOOLONG:
        case ELOOP:
            return Substitute("%1 contains an invalid path.", path);
        case EBUSY:
        case ETXTBSY:
            return Substitute("A sharing violation occurred while accessing %1.", path);
        default:
            return Substitute(fallback, path);
    }
}

FileResult WriteFileAtomically(const std::string& path, const void* bytes, size_t count,
                               const char* failureText) {
    const std::string target = ResolveTarget(path);
    struct stat existing {};
    const bool replacing = stat(target.c_str(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode))
        return FileResult::Failure(FileErrorText(EISDIR, path, failureText));

    static std::atomic<unsigned> serial{0};
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(serial++);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return FileResult::Failure(FileErrorText(errno, path, failureText));

    // A replaced file keeps its permissions; a new one gets 0666 less the umask.
    bool ok = !replacing || fchmod(fd, existing.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, bytes, count) && fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(temporary.c_str());
        return FileResult::Failure(FileErrorText(error, path, failureText));
    }
    return FileResult::Success();
}
