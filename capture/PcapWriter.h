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
    bool stopped = false;  // progress answered false before the last frame
};

// Told the number of frames written so far; answering false stops the writing.
using PcapWriteProgress = std::function<bool(int64_t framesWritten)>;

// Writes frameCount frames of definition to an Ethernet pcap file, built as a
// live run builds them (per frame when it steps); frame i is stamped
// startTime + i x the definition's interval. Messages raised while building
// go to sink, each distinct text once.
// The file is replaced as a definition save replaces one (ReplacementFile):
// only once complete, so a failure or a stop leaves what was there, keeping
// its mode, owner and hard links; what is no regular file, or what the user
// could not write, is refused. "-" is standard output.
// The first write error ends the run with its reason. progress is told the
// number of frames written before the first frame and every few thousand
// after; answering false stops the writing there.
PcapWriteResult WritePcapFile(const std::string& path, FrameDefinition& definition,
                              int64_t frameCount, timeval startTime, MessageSink& sink,
                              const PcapWriteProgress& progress = {});
