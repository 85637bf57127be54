#include "FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <new>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kNotRegularFile = "%1 is not a regular file.";
constexpr int kLongestLinkChain = 40;  // as the kernel follows them

std::string Substitute(std::string_view pattern, const std::string& path) {
    std::string text(pattern);
    const size_t at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, path);
    return text;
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

// Writes bytes over the whole of fd from its start and flushes them.
bool Rewrite(int fd, const void* bytes, size_t count) {
    return lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes, count) &&
           ftruncate(fd, static_cast<off_t>(count)) == 0 && fsync(fd) == 0;
}

// Copies what is left to read of from into to.
bool CopyRest(int from, int to) {
    char chunk[65536];
    for (;;) {
        const ssize_t got = read(from, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        if (!WriteAll(to, chunk, static_cast<size_t>(got)))
            return false;
    }
}

// Closes fd; false (errno set) when that or anything before it failed.
bool CloseAfter(bool ok, int fd) {
    const int savedErrno = errno;
    const bool closed = close(fd) == 0;
    if (!ok)
        errno = savedErrno;
    return ok && closed;
}

FileResult Failed(int error, const std::string& path, const char* failureText) {
    return FileResult::Failure(FileErrorText(error, path, failureText));
}

// The usual way: a complete new file takes the old one's place in one rename.
// Nothing, and no trace left, when the old file's owner cannot be given to
// the new one.
std::optional<FileResult> ReplaceByRename(const std::string& path, const std::string& target,
                                          const struct stat* existing, const void* bytes,
                                          size_t count, const char* failureText) {
    // A new file gets 0666 less the umask, a replaced one its predecessor's mode.
    std::string temporary;
    const int fd = CreateBeside(target, 0666, temporary);
    if (fd < 0)
        return Failed(errno, path, failureText);
    bool ok = true;
    if (existing != nullptr) {
        struct stat created {};
        ok = fstat(fd, &created) == 0;
        if (ok && (created.st_uid != existing->st_uid || created.st_gid != existing->st_gid) &&
            fchown(fd, existing->st_uid, existing->st_gid) != 0) {
            close(fd);
            unlink(temporary.c_str());
            return std::nullopt;
        }
        // After the owner, whose change may clear the set-id bits.
        ok = ok && fchmod(fd, existing->st_mode & 07777) == 0;
    }
    ok = ok && WriteAll(fd, bytes, count) && fsync(fd) == 0;
    ok = CloseAfter(ok, fd);
    if (!ok || rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        return Failed(error, path, failureText);
    }
    return FileResult::Success();
}

// Rewrites target in place, so that its other names (hard links) see the new
// contents and its owner stays. Its old contents are first copied beside it;
// a failure puts them back, or keeps the copy and names it.
FileResult RewriteInPlace(const std::string& path, const std::string& target, const void* bytes,
                          size_t count, const char* failureText) {
    const int fd = open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Failed(errno, path, failureText);
    std::string backup;
    const int copy = CreateBeside(target, 0600, backup);  // no one else reads the copy
    if (copy < 0 || !CopyRest(fd, copy) || fsync(copy) != 0) {
        const int error = errno;
        if (copy >= 0) {
            close(copy);
            unlink(backup.c_str());
        }
        close(fd);
        return Failed(error, path, failureText);
    }
    bool ok = Rewrite(fd, bytes, count);
    const int error = errno;
    if (!ok) {
        struct stat old {};
        const bool restored = fstat(copy, &old) == 0 && lseek(copy, 0, SEEK_SET) == 0 &&
                              lseek(fd, 0, SEEK_SET) == 0 && CopyRest(copy, fd) &&
                              ftruncate(fd, old.st_size) == 0 && fsync(fd) == 0;
        close(copy);
        close(fd);
        if (!restored) {
            return FileResult::Failure(FileErrorText(error, path, failureText) +
                                       "\nThe previous contents are kept in " + backup + ".");
        }
        unlink(backup.c_str());
        return Failed(error, path, failureText);
    }
    close(copy);
    unlink(backup.c_str());
    ok = CloseAfter(ok, fd);
    return ok ? FileResult::Success() : Failed(errno, path, failureText);
}

}  // namespace

bool ResolveTarget(const std::string& path, std::string& target, int& error) {
    target = path;
    for (int hop = 0; hop < kLongestLinkChain; ++hop) {
        struct stat info {};
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        char contents[PATH_MAX];
        const ssize_t length = readlink(target.c_str(), contents, sizeof contents);
        if (length < 0 || length == static_cast<ssize_t>(sizeof contents)) {
            error = length < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        const std::string link(contents, static_cast<size_t>(length));
        const size_t slash = target.rfind('/');
        if (link.starts_with('/') || slash == std::string::npos) {
            target = link;
        } else {
            target.resize(slash + 1);  // a relative link is read from the link's folder
            target += link;
        }
    }
    error = ELOOP;
    return false;
}

int CreateBeside(const std::string& target, mode_t mode, std::string& name) {
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(serial++);
        const int fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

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
        default: {
            // No wording of its own: the system's reason goes beneath, with the
            // file when the text does not name it.
            const std::string text = Substitute(fallback, path);
            const std::string subject = text.find(path) == std::string::npos ? path + ": " : "";
            return text + "\n" + subject + std::strerror(errorNumber);
        }
    }
}

FileResult ReadFileStart(const std::string& path, size_t limit, std::vector<uint8_t>& bytes,
                         const char* failureText) {
    bytes.clear();
    // Looked at before opening too: opening a device can already do something.
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        return FileResult::Failure(Substitute(kNotRegularFile, path));
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return Failed(errno, path, failureText);
    int error = fstat(fd, &info) == 0 ? 0 : errno;
    if (error == 0 && S_ISDIR(info.st_mode))
        error = EISDIR;
    if (error == 0 && !S_ISREG(info.st_mode)) {
        close(fd);
        return FileResult::Failure(Substitute(kNotRegularFile, path));
    }
    try {
        bytes.reserve(std::min(static_cast<size_t>(std::max<off_t>(info.st_size, 0)), limit));
        uint8_t chunk[65536];
        while (error == 0 && bytes.size() < limit) {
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
    return error == 0 ? FileResult::Success() : Failed(error, path, failureText);
}

FileResult WriteFileAtomically(const std::string& path, const void* bytes, size_t count,
                               const char* failureText) {
    std::string target;
    int error = 0;
    if (!ResolveTarget(path, target, error))
        return Failed(error, path, failureText);
    struct stat existing {};
    const bool replacing = stat(target.c_str(), &existing) == 0;
    if (replacing) {
        if (S_ISDIR(existing.st_mode))
            return Failed(EISDIR, path, failureText);
        if (!S_ISREG(existing.st_mode))
            return FileResult::Failure(Substitute(kNotRegularFile, path));
        // What the user may not write is not replaced either, though the folder allows it.
        if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return Failed(errno, path, failureText);
    }
    if (!replacing || existing.st_nlink == 1) {
        if (std::optional<FileResult> replaced = ReplaceByRename(
                path, target, replacing ? &existing : nullptr, bytes, count, failureText))
            return *replaced;
    }
    return RewriteInPlace(path, target, bytes, count, failureText);
}
