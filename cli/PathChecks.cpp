#include "PathChecks.h"

#include <sys/stat.h>

#include "CommandLine.h"

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string DirectoryText(const std::string& path) {
    return Shown(path) + " is a directory.";
}
