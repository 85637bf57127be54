#include "StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "CliCommands.h"

int CloseStandardOutput(const char* command, int status) {
    // A write that failed earlier leaves its flag set, though not its errno.
    const bool earlierError = std::ferror(stdout) != 0;
    errno = 0;
    const bool closed = std::fclose(stdout) == 0;  // flushes what is buffered first
    if (closed && !earlierError)
        return status;
    const int error = errno;
    std::fprintf(stderr, "quorvelin-cli %s: cannot write standard output%s%s\n", command,
                 error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
    return status == kExitSuccess ? kExitFailure : status;
}
