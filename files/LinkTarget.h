#pragma once

#include <string>

// The file path names once its symbolic links are followed, also when the
// last link dangles: writing through it creates the file it names. Relative
// link contents count from the folder of the link. False, with the errno
// value in error, when the chain cannot be followed.
bool ResolveTarget(const std::string& path, std::string& target, int& error);
