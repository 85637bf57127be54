#pragma once

#include <string>

// Whether path names a directory (through any links). The files library
// words a directory as a file it may not open ("Access to … was denied."):
// the tool says what it is instead.
bool IsDirectory(const std::string& path);

// "PATH is a directory.", in the files library's wording style, the path
// shown escaped.
std::string DirectoryText(const std::string& path);
