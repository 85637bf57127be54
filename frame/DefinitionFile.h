#pragma once

#include <functional>
#include <string>

#include "FileAccess.h"

class FrameDefinition;

// Reads a frame definition file into def, field by field over its current
// values. An empty file changes nothing and succeeds. A file that ends early
// or holds an impossible text length fails, keeping every field read before
// the fault (the result says partial). onSettingsLoaded runs once the four
// settings have been read.
FileResult LoadDefinitionFile(const std::string& path, FrameDefinition& def,
                              const std::function<void()>& onSettingsLoaded = {});

// Writes def to path; a failed save leaves the previous file intact.
FileResult SaveDefinitionFile(const std::string& path, FrameDefinition& def);
