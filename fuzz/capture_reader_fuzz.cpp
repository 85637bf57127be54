// Any bytes, read as a capture file, are read frame by frame or refused with
// a message: frames numbered from 1 without gaps, each inside what was read,
// and nothing allocated beyond the file (the fuzzer's malloc limit). Each
// frame read again alone from where it starts, in its section, is the same.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CaptureReader.h"

namespace {

struct Seen {
    CapturedFrame frame;  // its bytes as a sum only: they do not outlive the read
    uint32_t sum;
    CaptureReader::Section section;
};

int MemoryFile(const uint8_t* data, size_t size) {
    const int fd = memfd_create("capture", MFD_CLOEXEC);
    if (fd < 0 || write(fd, data, size) != static_cast<ssize_t>(size) ||
        lseek(fd, 0, SEEK_SET) != 0)
        __builtin_trap();
    return fd;
}

// Every byte, for the sanitizer.
uint32_t Sum(const CapturedFrame& frame) {
    uint32_t sum = 0;
    for (size_t i = 0; i < frame.length; ++i)
        sum = sum * 31 + frame.bytes[i];
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CaptureReader reader(MemoryFile(data, size), "capture");
    const CaptureReadResult started = reader.Start();
    if (!started.ok && started.message.empty())
        __builtin_trap();
    CapturedFrame frame;
    std::vector<Seen> seen;
    while (started.ok && reader.Next(frame)) {
        if (frame.number != static_cast<int64_t>(seen.size()) + 1 || frame.length > size)
            __builtin_trap();
        seen.push_back({frame, Sum(frame), reader.CurrentSection()});
    }
    if (!reader.Result().ok && reader.Result().message.empty())
        __builtin_trap();

    if (seen.empty())
        return 0;
    CaptureReader again(MemoryFile(data, size), "capture");
    if (!again.Start().ok)
        __builtin_trap();
    for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
        if (!again.Seek(it->frame.offset, it->frame.number - 1, it->section) ||
            !again.Next(frame) || frame.number != it->frame.number ||
            frame.length != it->frame.length || frame.linkType != it->frame.linkType ||
            frame.offset != it->frame.offset || Sum(frame) != it->sum)
            __builtin_trap();
    }
    return 0;
}
