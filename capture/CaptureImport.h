#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "FrameDefinition.h"

struct CaptureFrameEntry {
    int number = 0;
    size_t length = 0;
    std::string summary;  // SummarizeFrame of the frame's layers as ImportFrame takes them
};

struct CaptureListing {
    bool ok = true;
    std::string message;
    std::vector<CaptureFrameEntry> frames;
};

struct CaptureImport {
    bool ok = true;
    std::string message;
    FrameDefinition definition;
};

// The frames of an Ethernet capture file, one entry each; a frame shorter
// than an Ethernet header is listed without a summary.
CaptureListing ListCaptureFrames(const std::string& path);

// Frame frameNumber (from 1) of an Ethernet capture file as a frame
// definition (ImportFrame). Refused with a message: a file that is no
// capture or not Ethernet, a number outside the file, a frame shorter than
// an Ethernet header.
CaptureImport ImportCaptureFrame(const std::string& path, int frameNumber);
