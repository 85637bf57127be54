#pragma once

#include <sys/time.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "RunLength.h"

class FrameDefinition;
class MessageSink;

struct PcapWriteResult {
    bool ok = true;
    std::string message;  // why the file could not be written
    int64_t framesWritten = 0;
    bool stopped = false;  // stop was set before the last frame
};

// Writes frameCount frames of definition to an Ethernet pcap file, built as a
// live run builds them (per frame when it steps); frame i is stamped
// startTime + i x the definition's interval. Messages raised while building
// go to sink, each distinct text once.
// A regular file (or a new one) is written under a temporary name beside it
// and renamed into place once complete, so a failure or a stop leaves what was
// there; "-" is standard output, and a FIFO or a device is written directly.
// The first write error ends the run with its reason. stop, which a signal
// handler may set, ends it before the next frame.
PcapWriteResult WritePcapFile(const std::string& path, FrameDefinition& definition,
                              int64_t frameCount, timeval startTime, MessageSink& sink,
                              const std::atomic<bool>* stop = nullptr);
