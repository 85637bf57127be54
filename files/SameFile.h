#pragma once

#include <string>

// Whether first and second name one existing file, under any name: a
// symbolic or hard link, or another spelling of the path. A command refuses
// an output that is one of its inputs, which writing would destroy.
bool IsSameFile(const std::string& first, const std::string& second);
