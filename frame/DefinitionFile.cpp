#include "DefinitionFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "Archive.h"
#include "FrameDefinition.h"

namespace {

constexpr const char* kReadFailure = "An unexpected error occurred while reading %1.";
constexpr const char* kSaveFailure = "Failed to save document.";

// Whole-file read; a frame definition is small and is read from its first byte.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, int& error) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    struct stat info {};
    bool ok = fstat(fd, &info) == 0;
    if (ok && S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        ok = false;
    }
    if (ok)
        bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t chunk[65536];
    while (ok) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    error = ok ? 0 : errno;
    close(fd);
    return ok;
}

}  // namespace

FileResult LoadDefinitionFile(const std::string& path, FrameDefinition& def,
                              const std::function<void()>& onSettingsLoaded) {
    std::vector<uint8_t> bytes;
    int error = 0;
    if (!ReadWholeFile(path, bytes, error))
        return FileResult::Failure(FileErrorText(error, path, kReadFailure));
    if (bytes.empty())
        return FileResult::Success();

    Archive ar(bytes);
    try {
        def.SerializeSettings(ar);
        if (onSettingsLoaded)
            onSettingsLoaded();
        def.m_headers.Serialize(ar);
    } catch (const ArchiveException& e) {
        return FileResult::Failure(e.what(), /*partial=*/true);
    }
    return FileResult::Success();
}

FileResult SaveDefinitionFile(const std::string& path, FrameDefinition& def) {
    Archive ar;
    def.Serialize(ar);
    const std::vector<uint8_t>& bytes = ar.GetStoredBytes();
    return WriteFileAtomically(path, bytes.data(), bytes.size(), kSaveFailure);
}
