#pragma once

#include <sys/time.h>

#include <cstdint>
#include <functional>
#include <string>

class FrameDefinition;
class MessageSink;

struct PcapWriteResult {
    bool ok = true;
    std::string message;  // why the file could not be written
    int64_t framesWritten = 0;
    bool cancelled = false;  // stopped by progress; the file is removed
};

// Told the number of frames written every few thousand frames; answering
// false stops the writing.
using PcapWriteProgress = std::function<bool(int64_t framesWritten)>;

// Writes frameCount frames of definition to an Ethernet pcap file, built as a
// live run builds them (per frame when it steps); frame i is stamped
// startTime + i x the definition's interval. Messages raised while building
// go to sink, each distinct text once.
PcapWriteResult WritePcapFile(const std::string& path, FrameDefinition& definition,
                              int64_t frameCount, timeval startTime, MessageSink& sink,
                              const PcapWriteProgress& progress = {});
