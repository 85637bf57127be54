#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FileResult.h"

class FrameDefinition;

// Reads a frame definition file into def, either form: a file that starts
// with '{' and reads as JSON is the text form (DefinitionJson.h), read whole
// or refused with the file's name, the key and the reason, def unchanged;
// any other is a .qvf. A .qvf is read field by field over its current
// values. A file that ends early (an empty one too) or holds an impossible
// text length fails, keeping every field read before the fault (the result
// says partial); so does a generated payload longer than a frame can carry.
// What is no regular file is refused at once, and nothing past the largest
// definition is read (a text form that large is refused). A damaged extension block after the
// records, or a variation that does not resolve against the file's own layers, is refused with
// the file's name and the reason, and def stays as it was (the result is not partial).
// onSettingsLoaded runs once the four settings have been read.
FileResult LoadDefinitionFile(const std::string& path, FrameDefinition& def,
                              const std::function<void()>& onSettingsLoaded = {});

// The bytes of def as a .qvf holds them.
std::vector<uint8_t> DefinitionBytes(FrameDefinition& def);

// Writes def to path, as the text form when path ends in .json and as a .qvf
// otherwise; a failed save leaves the previous file intact.
FileResult SaveDefinitionFile(const std::string& path, FrameDefinition& def);

// Reads the definition in input, in either form, and writes it to output in
// the form output's name asks for; nothing is written when input fails.
FileResult ConvertDefinition(const std::string& input, const std::string& output);
