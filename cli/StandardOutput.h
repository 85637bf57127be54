#pragma once

// Ends a command's use of standard output: writes what is still buffered and
// closes it. A write that failed at any time (a full disk, a closed pipe with
// SIGPIPE ignored, /dev/full) is reported on standard error and turns a
// successful status into failure; returns the status the command ends with.
int CloseStandardOutput(const char* command, int status);
