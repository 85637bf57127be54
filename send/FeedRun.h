#pragma once

#include <pcap/pcap.h>

#include <cstdint>
#include <string>

#include "SendResult.h"

class FrameFeed;
class FramePacing;
class SendProgress;
class StopEvent;

// What a run sends and how: the frames of a feed, in batches through the
// socket (back to back or paced), or one at a time through libpcap (paced,
// or an interval apart).
struct FeedRun {
    FrameFeed& feed;
    // By a rate or by a capture's time stamps; nothing: back to back, or the
    // interval.
    FramePacing* pacing = nullptr;
    bool inBatches = true;
    int intervalMs = 0;        // between frames sent one at a time, unpaced
    int64_t framesToSend = 0;  // 0: until stopped or the feed ends
    int frameCount = 0;        // the count the progress text shows, 0 for none
};

// Opens deviceName for sending frames of up to snapLength bytes; nothing,
// with result telling why, when it does not open.
pcap_t* OpenForSending(const std::string& deviceName, int snapLength, SendResult& result);

// Sends run's frames on handle until the count is reached, the feed ends, a
// stop is seen (before every batch or frame) or the interface goes away;
// counts them in result and shows the progress, the final text included (and
// a rate the run fell short of). Paced, the pace counts from when the
// interface is open, a batch holds the frames due by the time the first of
// them is, and the thread wakes up precisely.
void SendFeed(pcap_t* handle, const FeedRun& run, StopEvent& stop, SendProgress& progress,
              SendResult& result);
