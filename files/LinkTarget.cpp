#include "LinkTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace {

constexpr int kLongestLinkChain = 40;  // as the kernel follows them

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
