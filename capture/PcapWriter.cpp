#include "PcapWriter.h"

#include <pcap/pcap.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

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

}  // namespace

PcapWriteResult WritePcapFile(const std::string& path, FrameDefinition& definition,
                              int64_t frameCount, timeval startTime, MessageSink& sink,
                              const PcapWriteProgress& progress) {
    PcapWriteResult result;
    const int intervalMs = definition.m_intervalMs;
    if (intervalMs < 0)
        return {false, kNegativeIntervalMessage, 0};

    const int length = definition.GetFrameLength();
    pcap_t* dead = pcap_open_dead(DLT_EN10MB, std::max(length, kSnapshotLength));
    if (dead == nullptr)
        return {false, "cannot create a pcap handle", 0};
    pcap_dumper_t* dumper = pcap_dump_open(dead, path.c_str());
    if (dumper == nullptr) {
        result = {false, pcap_geterr(dead), 0};
        pcap_close(dead);
        return result;
    }

    MessageSink& previousSink = definition.GetMessageSink();
    UniqueMessageSink uniqueSink(sink);
    definition.SetMessageSink(uniqueSink);
    const bool steps = definition.m_headers.UsesFrameIndex();
    const uint8_t* frame = steps ? nullptr : definition.BuildFrame(0);
    pcap_pkthdr header{};
    header.caplen = static_cast<bpf_u_int32>(length);
    header.len = static_cast<bpf_u_int32>(length);
    for (int64_t i = 0; i < frameCount; ++i) {
        if (steps)
            frame = definition.BuildFrame(static_cast<int>(i));
        header.ts = Advance(startTime, i * intervalMs);
        pcap_dump(reinterpret_cast<u_char*>(dumper), &header, frame);
        result.framesWritten = i + 1;
        if (progress && result.framesWritten % kFramesPerProgress == 0 &&
            !progress(result.framesWritten)) {
            result.cancelled = true;
            break;
        }
    }
    definition.SetMessageSink(previousSink);

    // pcap_dump reports nothing itself: the stream tells whether all went out.
    FILE* file = pcap_dump_file(dumper);
    const bool written = pcap_dump_flush(dumper) == 0 && std::ferror(file) == 0;
    pcap_dump_close(dumper);
    pcap_close(dead);
    if (result.cancelled) {
        unlink(path.c_str());
        return {false, {}, result.framesWritten, true};
    }
    if (!written)
        return {false, "write error on " + path, result.framesWritten};
    return result;
}
