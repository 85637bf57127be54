#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// One frame of a capture file; bytes stay valid only during the call that
// receives them.
struct CapturedFrame {
    int64_t number = 0;     // from 1, as capture tools number frames
    uint32_t linkType = 0;  // LINKTYPE of the frame's interface; 1 is Ethernet
    const uint8_t* bytes = nullptr;
    size_t length = 0;            // bytes captured
    uint32_t originalLength = 0;  // bytes on the wire
    uint64_t offset = 0;          // where its record or block starts in the file
    // When it was captured, in nanoseconds since 1970 (UTC); a pcapng simple
    // packet block, which has no time, takes the frame's before.
    int64_t timestampNs = 0;
};

struct CaptureReadResult {
    bool ok = true;
    std::string message;  // why the file could not be read, for the user
};

// Opens a capture file for a CaptureReader; what is no regular file is
// refused with the reason, before a read could wait on it for ever.
CaptureReadResult OpenCaptureFile(const std::string& path, int& fd);

// Reads a capture (pcap or pcapng) frame by frame, in file order, until each
// answers false or the file ends. A file that is no capture or breaks off
// part-way fails with the reason; so does what is no regular file, at once.
CaptureReadResult ReadCaptureFrames(const std::string& path,
                                    const std::function<bool(const CapturedFrame&)>& each);
