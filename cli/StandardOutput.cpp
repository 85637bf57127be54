#include "StandardOutput.h"

#include <stdio_ext.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "CliCommands.h"

int CloseStandardOutput(const char* command, int status) {
    const bool pending = __fpending(stdout) != 0;
    // A write that failed earlier leaves its flag set, though not its errno.
    const bool earlierError = std::ferror(stdout) != 0;
    errno = 0;
    const bool closeFailed = std::fclose(stdout) != 0;  // flushes what is pending first
    const int error = errno;
    // A standard output closed from the start harms no command that wrote nothing to it.
    if (!earlierError && (!closeFailed || (!pending && error == EBADF)))
        return status;
    std::fprintf(stderr, "quorvelin-cli %s: cannot write standard output%s%s\n", command,
                 error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
    return status == kExitSuccess ? kExitFailure : status;
}
