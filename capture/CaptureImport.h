#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CaptureFile.h"
#include "FrameDefinition.h"
#include "LinkType.h"

struct CaptureFrameEntry {
    int64_t number = 0;
    size_t length = 0;
    // SummarizeFrame of the frame's layers as ImportFrame takes them, or
    // that the frame is not Ethernet.
    std::string summary;
    uint32_t linkType = kLinkTypeEthernet;  // of the frame's interface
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

// The entry of a frame read from a capture. A frame shorter than an Ethernet
// header is listed without a summary; one of another link type is listed as
// not Ethernet.
CaptureFrameEntry ListedFrame(const CapturedFrame& frame);

// The frames of a capture file, one entry each, handed to each as they are
// read, so that a listing of any length takes no more memory than a frame.
CaptureReadResult ListCaptureFrames(const std::string& path,
                                    const std::function<void(const CaptureFrameEntry&)>& each);

// The whole listing at once, for a list to show.
CaptureListing ListCaptureFrames(const std::string& path);

// Frame frameNumber (from 1) of a capture file as a frame definition
// (ImportFrame). Refused with a message: a file that is no capture, a number
// outside the file, a frame that is not Ethernet or shorter than an Ethernet
// header.
CaptureImport ImportCaptureFrame(const std::string& path, int frameNumber);
