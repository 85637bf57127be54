#pragma once

#include <string>
#include <vector>

#include "FrameCapture.h"
#include "FrameDefinition.h"

// The table of frames built elsewhere (tests/frames): each NAME.hex holds a
// frame's bytes, with '#' lines saying where they come from, and NAME.json
// the definition that must build them.
struct TableFrame {
    std::string name;
    Bytes bytes;
    std::string json;

    // The definition of NAME.json; throws TextFormError when it does not read.
    FrameDefinition ReadDefinition() const;
};

// Every frame of the table, by name.
std::vector<TableFrame> LoadFrameTable();

// The name as a test's name: letters and digits, the rest '_'.
std::string TestName(const TableFrame& frame);
