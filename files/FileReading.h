#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FileMessages.h"
#include "FileResult.h"

// Opens the regular file at path for reading into fd (-1 unless ok). Anything
// else is refused at once: a FIFO would block, a device never end. For
// readers of their own, such as libpcap's.
FileResult OpenRegularFile(const std::string& path, const FileWording& wording, int& fd);

// Reads the first bytes of the regular file at path, at most limit of them.
FileResult ReadFileStart(const std::string& path, size_t limit, std::vector<uint8_t>& bytes,
                         const char* failureText);

// Reads the whole regular file at path. One longer than limit is refused
// without being read ("File too large"). What was read before a read error
// stays in bytes.
FileResult ReadWholeFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes,
                         const char* failureText);
