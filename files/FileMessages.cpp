#include "FileMessages.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

std::string Substitute(std::string_view pattern, const std::string& path) {
    std::string text(pattern);
    const size_t at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, path);
    return text;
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
        default: {
            // No wording of its own: the system's reason goes beneath, with the
            // file when the text does not name it.
            const std::string text = Substitute(fallback, path);
            const std::string subject = text.find(path) == std::string::npos ? path + ": " : "";
            return text + "\n" + subject + std::strerror(errorNumber);
        }
    }
}

std::string NotRegularFileText(const std::string& path) {
    return Substitute("%1 is not a regular file.", path);
}

std::string FileWording::operator()(int errorNumber, const std::string& path) const {
    if (m_fallback != nullptr)
        return FileErrorText(errorNumber, path, m_fallback);
    return path + ": " + std::strerror(errorNumber);
}
