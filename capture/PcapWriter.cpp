#include "PcapWriter.h"

#include <pcap/pcap.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "FrameDefinition.h"
#include "FrameSlots.h"
#include "FrameVariations.h"
#include "ReplacementFile.h"
#include "SendMessages.h"
#include "UniqueMessageSink.h"

namespace {

// Readers cope best with the usual snapshot length; a longer frame raises it.
constexpr int kSnapshotLength = 262144;
constexpr int64_t kFramesPerProgress = 4096;
// The stream's buffer: written in large pieces, a file sits in the page cache
// in large folios, which a replay reads back two to three times faster than
// the single pages a block-sized buffer leaves.
constexpr size_t kStreamBufferBytes = 1 << 20;

timeval Advance(timeval start, int64_t ms) {
    int64_t micros = static_cast<int64_t>(start.tv_usec) + (ms % 1000) * 1000;
    timeval t{};
    t.tv_sec = static_cast<time_t>(start.tv_sec + ms / 1000 + micros / 1000000);
    t.tv_usec = static_cast<suseconds_t>(micros % 1000000);
    return t;
}

// What the command-line tool prints of a failure: "path: reason".
std::string ErrorText(const std::string& path, int error) {
    return FileWording::Plain()(error, path);
}

// A stream of its own over fd, which stays open once the stream is closed.
FILE* StreamOver(int fd) {
    const int copy = dup(fd);
    FILE* stream = copy >= 0 ? fdopen(copy, "wb") : nullptr;
    if (stream == nullptr && copy >= 0) {
        const int error = errno;
        close(copy);
        errno = error;
    }
    return stream;
}

}  // namespace

PcapWriteResult WritePcapFile(const std::string& path, FrameDefinition& definition,
                              int64_t frameCount, timeval startTime, MessageSink& sink,
                              const PcapWriteProgress& progress) {
    PcapWriteResult result;
    const int intervalMs = definition.m_intervalMs;
    if (intervalMs < 0)
        return {false, NegativeIntervalMessage()};

    // The frames a run would send, varied fields included.
    std::vector<VariedField> variations;
    try {
        variations = ResolveVariations(definition);
    } catch (const VariationError& e) {
        return {false, e.what()};
    }

    const int length = definition.GetFrameLength();
    pcap_t* dead = pcap_open_dead(DLT_EN10MB, std::max(length, kSnapshotLength));
    if (dead == nullptr)
        return {false, "cannot create a pcap handle"};
    // A file is replaced as a definition save replaces one; "-" is standard output.
    const bool toStandardOutput = path == "-";
    ReplacementFile replacement(FileWording::Plain());
    if (!toStandardOutput) {
        if (FileResult opened = replacement.Open(path); !opened.ok) {
            pcap_close(dead);
            return {false, opened.message};
        }
    }
    // Outlives the stream, which every way out closes.
    const auto streamBuffer = std::make_unique_for_overwrite<char[]>(kStreamBufferBytes);
    FILE* stream = StreamOver(toStandardOutput ? STDOUT_FILENO : replacement.Descriptor());
    if (stream == nullptr) {
        result = {false, ErrorText(path, errno)};
        pcap_close(dead);
        return result;
    }
    std::setvbuf(stream, streamBuffer.get(), _IOFBF, kStreamBufferBytes);
    pcap_dumper_t* dumper = pcap_dump_fopen(dead, stream);
    if (dumper == nullptr) {
        result = {false, path + ": " + pcap_geterr(dead)};
        std::fclose(stream);
        pcap_close(dead);
        return result;
    }

    UniqueMessageSink uniqueSink(sink);
    FrameSlots frames(definition, 1, uniqueSink, std::move(variations));
    pcap_pkthdr header{};
    header.caplen = static_cast<bpf_u_int32>(length);
    header.len = static_cast<bpf_u_int32>(length);
    int error = 0;
    for (int64_t i = 0; i < frameCount; ++i) {
        if (progress && i % kFramesPerProgress == 0 && !progress(i)) {
            result.stopped = true;
            break;
        }
        frames.Fill(i, 1);
        header.ts = Advance(startTime, i * intervalMs);
        pcap_dump(reinterpret_cast<u_char*>(dumper), &header, frames.GetSlot(0));
        // pcap_dump reports nothing itself: the stream tells whether it went out.
        if (std::ferror(stream)) {
            error = errno;
            break;
        }
        result.framesWritten = i + 1;
    }

    // What is still buffered goes out before the file takes the old one's place.
    if (error == 0 && !result.stopped && pcap_dump_flush(dumper) != 0)
        error = errno;
    pcap_dump_close(dumper);
    pcap_close(dead);
    if (error != 0)
        return {false, ErrorText(path, error), result.framesWritten};
    if (result.stopped) {
        result.ok = false;
        result.message = "stopped after " + std::to_string(result.framesWritten) + " of " +
                         std::to_string(frameCount) + " frames";
        if (!toStandardOutput)
            result.message += "; " + path + " left as it was";
        return result;
    }
    if (!toStandardOutput) {
        if (FileResult committed = replacement.Commit(); !committed.ok)
            return {false, committed.message, result.framesWritten};
    }
    return result;
}
