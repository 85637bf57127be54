#pragma once

#include <pcap/pcap.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "TransmitRing.h"

class FrameFeed;

// Sends frames in batches on the interface of an opened libpcap handle:
// through a transmit ring of its own when the kernel offers one for these
// frames, else, and from the first frame the ring refuses on, by sendmmsg
// through the handle's packet socket, which reports each refused frame and
// its reason. That socket is set to receive nothing, so sending does not pay
// for capturing its own frames or anyone else's. Both skip the queueing
// discipline where the kernel allows it.
class BatchSender {
public:
    // The outcome of one batch.
    struct Outcome {
        size_t handed = 0;     // frames given to the interface, refused ones included
        size_t refused = 0;    // of those, frames it refused
        int firstRefusal = 0;  // errno of the first refused frame
        int lost = 0;  // errno when the interface is gone (the rest of the batch was not handed)
        bool ended = false;  // the feed had no more frames
    };

    // False, with the reason, when the handle's socket cannot send batches.
    // The frames to send are those of feed.
    bool Open(pcap_t* handle, const FrameFeed& feed, std::string& why);

    // True while frames go through the transmit ring.
    bool UsesRing() const { return m_ring != nullptr; }

    // Sends frames firstIndex to firstIndex + count - 1, made by feed, or
    // those of them it has.
    Outcome Send(FrameFeed& feed, int64_t firstIndex, size_t count);

private:
    // Frames by sendmmsg, adding to outcome.
    void SendMessages(std::span<const iovec> frames, Outcome& outcome);
    // The frames the ring made but the kernel did not take, by sendmmsg
    // (the first of them tells why it was refused).
    void SendUntaken(Outcome& outcome);

    int m_socket = -1;
    std::unique_ptr<TransmitRing> m_ring;
    std::vector<iovec> m_frames;
    std::vector<mmsghdr> m_messages;
};

// An error that says the interface is gone or down, rather than that it refused one frame.
bool IsInterfaceLost(int error);

// The reason for a refused frame as libpcap words it ("send: Message too long").
std::string RefusalText(int error);
