// Any bytes, read as a capture file, are read frame by frame or refused with
// a message: frames numbered from 1 without gaps, each inside what was read,
// and nothing allocated beyond the file (the fuzzer's malloc limit).
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "CaptureReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = memfd_create("capture", MFD_CLOEXEC);
    if (fd < 0 || write(fd, data, size) != static_cast<ssize_t>(size) ||
        lseek(fd, 0, SEEK_SET) != 0)
        __builtin_trap();
    CaptureReader reader(fd, "capture");
    const CaptureReadResult started = reader.Start();
    if (!started.ok && started.message.empty())
        __builtin_trap();
    CapturedFrame frame;
    int64_t frames = 0;
    while (started.ok && reader.Next(frame)) {
        if (frame.number != ++frames || frame.length > size)
            __builtin_trap();
        uint8_t sum = 0;
        for (size_t i = 0; i < frame.length; ++i)  // every byte, for the sanitizer
            sum = static_cast<uint8_t>(sum + frame.bytes[i]);
        static_cast<void>(sum);
    }
    if (!reader.Result().ok && reader.Result().message.empty())
        __builtin_trap();
    return 0;
}
