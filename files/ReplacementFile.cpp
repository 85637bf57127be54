#include "ReplacementFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "LinkTarget.h"

namespace {

// A new file beside target, open for reading and writing, under a name no one
// else uses (returned in name); -1 with errno set.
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

// Makes to hold exactly what from holds, flushed to disk.
bool CopyOver(int from, int to) {
    struct stat contents {};
    return fstat(from, &contents) == 0 && lseek(from, 0, SEEK_SET) == 0 &&
           lseek(to, 0, SEEK_SET) == 0 && CopyRest(from, to) &&
           ftruncate(to, contents.st_size) == 0 && fsync(to) == 0;
}

// Closes fd; false (errno set) when that or anything before it failed.
bool CloseAfter(bool ok, int fd) {
    const int savedErrno = errno;
    const bool closed = close(fd) == 0;
    if (!ok)
        errno = savedErrno;
    return ok && closed;
}

// Gives fd the owner and then the mode of existing: the owner's change may
// clear the set-id bits. False, with errno set, when the owner is not ours to
// give (owner) or the mode could not be set.
bool TakeOwnerAndMode(int fd, const struct stat& existing, bool& owner) {
    struct stat created {};
    if (fstat(fd, &created) != 0)
        return false;
    owner = (created.st_uid == existing.st_uid && created.st_gid == existing.st_gid) ||
            fchown(fd, existing.st_uid, existing.st_gid) == 0;
    return owner && fchmod(fd, existing.st_mode & 07777) == 0;
}

}  // namespace

FileResult ReplacementFile::Failed(int error) const {
    return FileResult::Failure(m_wording(error, m_path));
}

FileResult ReplacementFile::Open(const std::string& path) {
    m_path = path;
    int error = 0;
    if (!ResolveTarget(path, m_target, error))
        return Failed(error);
    struct stat existing {};
    const bool replacing = stat(m_target.c_str(), &existing) == 0;
    if (replacing) {
        if (S_ISDIR(existing.st_mode))
            return Failed(EISDIR);
        if (!S_ISREG(existing.st_mode))
            return FileResult::Failure(NotRegularFileText(path));
        // What the user may not write is not replaced either, though the folder allows it.
        if (faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0)
            return Failed(errno);
    }
    m_inPlace = replacing && existing.st_nlink > 1;
    if (!m_inPlace) {
        // A new file gets 0666 less the umask, a replaced one its predecessor's mode.
        m_fd = CreateBeside(m_target, 0666, m_temporary);
        if (m_fd < 0)
            return Failed(errno);
        bool owner = true;
        if (replacing && !TakeOwnerAndMode(m_fd, existing, owner)) {
            error = errno;
            Abort();
            if (owner)
                return Failed(error);
            m_inPlace = true;
        }
    }
    if (m_inPlace) {
        m_fd = CreateBeside(m_target, 0600, m_temporary);  // no one else reads it
        if (m_fd < 0)
            return Failed(errno);
    }
    return FileResult::Success();
}

FileResult ReplacementFile::Commit() {
    if (m_inPlace) {
        FileResult copied = CopyOverTarget();
        Abort();
        return copied;
    }
    const bool written = CloseAfter(fsync(m_fd) == 0, m_fd);
    m_fd = -1;
    if (!written || rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const int error = errno;
        Abort();
        return Failed(error);
    }
    m_temporary.clear();
    return FileResult::Success();
}

void ReplacementFile::Abort() {
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
    m_temporary.clear();
}

// The target itself takes the new contents, so that its other names (hard
// links) see them and its owner stays. Its old contents are first copied
// beside it; a failure puts them back, or keeps the copy and names it.
FileResult ReplacementFile::CopyOverTarget() const {
    const int fd = open(m_target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Failed(errno);
    std::string backup;
    const int copy = CreateBeside(m_target, 0600, backup);  // no one else reads the copy
    if (copy < 0 || !CopyRest(fd, copy) || fsync(copy) != 0) {
        const int error = errno;
        if (copy >= 0) {
            close(copy);
            unlink(backup.c_str());
        }
        close(fd);
        return Failed(error);
    }
    if (!CopyOver(m_fd, fd)) {
        const int error = errno;
        const bool restored = CopyOver(copy, fd);
        close(copy);
        close(fd);
        if (!restored) {
            return FileResult::Failure(m_wording(error, m_path) +
                                       "\nThe previous contents are kept in " + backup + ".");
        }
        unlink(backup.c_str());
        return Failed(error);
    }
    close(copy);
    unlink(backup.c_str());
    return CloseAfter(true, fd) ? FileResult::Success() : Failed(errno);
}

FileResult WriteFileAtomically(const std::string& path, const void* bytes, size_t count,
                               const char* failureText) {
    ReplacementFile file(FileWording::Standard(failureText));
    if (FileResult opened = file.Open(path); !opened.ok)
        return opened;
    if (!WriteAll(file.Descriptor(), bytes, count))
        return FileResult::Failure(FileErrorText(errno, path, failureText));
    return file.Commit();
}
