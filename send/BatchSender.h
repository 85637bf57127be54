#pragma once

#include <pcap/pcap.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "TransmitRing.h"

class FrameSlots;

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
    };

    // False, with the reason, when the handle's socket cannot send batches.
    // The frames to send are those of slots.
    bool Open(pcap_t* handle, const FrameSlots& slots, std::string& why);

    // True while frames go through the transmit ring.
    bool UsesRing() const { return m_ring != nullptr; }

    // Sends frames firstIndex to firstIndex + count - 1, made by slots.
    Outcome Send(FrameSlots& slots, int64_t firstIndex, size_t count);

private:
    // The frames of slots first to count - 1 by sendmmsg; the outcome counts
    // 0 to first - 1 as handed.
    Outcome SendMessages(const FrameSlots& slots, size_t first, size_t count);

    int m_socket = -1;
    std::unique_ptr<TransmitRing> m_ring;
    std::vector<iovec> m_frames;
    std::vector<mmsghdr> m_messages;
};

// An error that says the interface is gone or down, rather than that it refused one frame.
bool IsInterfaceLost(int error);

// The reason for a refused frame as libpcap words it ("send: Message too long").
std::string RefusalText(int error);
