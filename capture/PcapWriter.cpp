#include "PcapWriter.h"

#include <pcap/pcap.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "FileAccess.h"
#include "FrameDefinition.h"
#include "SendMessages.h"
#include "UniqueMessageSink.h"

namespace {

// Readers cope best with the usual snapshot length; a longer frame raises it.
constexpr int kSnapshotLength = 262144;
constexpr int64_t kFramesPerProgress = 4096;

timeval Advance(timeval start, int64_t ms) {
    int64_t micros = static_cast<int64_t>(start.tv_usec) + (ms % 1000) * 1000;
    timeval t{};
    t.tv_sec = static_cast<time_t>(start.tv_sec + ms / 1000 + micros / 1000000);
    t.tv_usec = static_cast<suseconds_t>(micros % 1000000);
    return t;
}

std::string ErrorText(const std::string& path, int error) {
    return path + ": " + std::strerror(error);
}

// Where the frames go: the stream, and the temporary file that becomes the
// target once complete (empty when the stream is the target itself).
struct Output {
    FILE* file = nullptr;
    std::string target;
    std::string temporary;
    int error = 0;
};

Output OpenOutput(const std::string& path) {
    Output output;
    if (path == "-") {
        const int fd = dup(STDOUT_FILENO);
        output.file = fd >= 0 ? fdopen(fd, "wb") : nullptr;
        output.error = errno;
        return output;
    }
    // Over a symbolic link, the file it names is replaced, not the link.
    int error = 0;
    if (!ResolveTarget(path, output.target, error)) {
        output.error = error;
        return output;
    }
    struct stat existing {};
    const bool replacing = stat(output.target.c_str(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode)) {
        output.error = EISDIR;
        return output;
    }
    if (replacing && !S_ISREG(existing.st_mode)) {
        output.file = std::fopen(path.c_str(), "wb");
        output.error = errno;
        return output;
    }
    const int fd = CreateBeside(output.target, 0666, output.temporary);
    if (fd < 0) {
        output.error = errno;
        output.temporary.clear();
        return output;
    }
    // A replaced file keeps its permissions.
    if (replacing)
        fchmod(fd, existing.st_mode & 07777);
    output.file = fdopen(fd, "wb");
    if (output.file == nullptr) {
        output.error = errno;
        close(fd);
        unlink(output.temporary.c_str());
        output.temporary.clear();
    }
    return output;
}

}  // namespace

PcapWriteResult WritePcapFile(const std::string& path, FrameDefinition& definition,
                              int64_t frameCount, timeval startTime, MessageSink& sink,
                              const PcapWriteProgress& progress) {
    PcapWriteResult result;
    const int intervalMs = definition.m_intervalMs;
    if (intervalMs < 0)
        return {false, kNegativeIntervalMessage};

    const int length = definition.GetFrameLength();
    pcap_t* dead = pcap_open_dead(DLT_EN10MB, std::max(length, kSnapshotLength));
    if (dead == nullptr)
        return {false, "cannot create a pcap handle"};
    const Output output = OpenOutput(path);
    if (output.file == nullptr) {
        pcap_close(dead);
        return {false, ErrorText(path, output.error)};
    }
    pcap_dumper_t* dumper = pcap_dump_fopen(dead, output.file);
    if (dumper == nullptr) {
        result = {false, path + ": " + pcap_geterr(dead)};
        pcap_close(dead);
        if (!output.temporary.empty())
            unlink(output.temporary.c_str());
        return result;
    }

    UniqueMessageSink uniqueSink(sink);
    const bool steps = definition.m_headers.UsesFrameIndex();
    const uint8_t* frame = nullptr;
    pcap_pkthdr header{};
    header.caplen = static_cast<bpf_u_int32>(length);
    header.len = static_cast<bpf_u_int32>(length);
    int error = 0;
    for (int64_t i = 0; i < frameCount; ++i) {
        if (progress && i % kFramesPerProgress == 0 && !progress(i)) {
            result.stopped = true;
            break;
        }
        if (i == 0 || steps)
            frame = definition.BuildFrame(steps ? static_cast<int>(i) : 0, uniqueSink);
        header.ts = Advance(startTime, i * intervalMs);
        pcap_dump(reinterpret_cast<u_char*>(dumper), &header, frame);
        // pcap_dump reports nothing itself: the stream tells whether it went out.
        if (std::ferror(output.file)) {
            error = errno;
            break;
        }
        result.framesWritten = i + 1;
    }

    // What is still buffered goes out, and a file to be renamed reaches the disk first.
    if (error == 0 && !result.stopped &&
        (pcap_dump_flush(dumper) != 0 ||
         (!output.temporary.empty() && fsync(fileno(output.file)) != 0))) {
        error = errno;
    }
    pcap_dump_close(dumper);
    pcap_close(dead);
    if (error == 0 && !result.stopped && !output.temporary.empty() &&
        rename(output.temporary.c_str(), output.target.c_str()) != 0) {
        error = errno;
    }
    const bool written = error == 0 && !result.stopped;
    if (!written && !output.temporary.empty())
        unlink(output.temporary.c_str());
    if (error != 0)
        return {false, ErrorText(path, error), result.framesWritten};
    if (result.stopped) {
        result.ok = false;
        result.message = "stopped after " + std::to_string(result.framesWritten) + " of " +
                         std::to_string(frameCount) + " frames";
        if (!output.temporary.empty())
            result.message += "; " + path + " left as it was";
    }
    return result;
}
