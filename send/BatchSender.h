#pragma once

#include <pcap/pcap.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <cstddef>
#include <string>
#include <vector>

class FrameSlots;

// Sends frames in batches (Linux sendmmsg) through the packet socket of an
// opened libpcap handle. The socket is set to receive nothing, so sending
// does not pay for capturing its own frames or anyone else's, and to skip the
// queueing discipline where the kernel allows it.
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
    bool Open(pcap_t* handle, std::string& why);

    // Sends the frames of slots 0 to count - 1.
    Outcome Send(const FrameSlots& slots, size_t count);

private:
    int m_socket = -1;
    std::vector<iovec> m_frames;
    std::vector<mmsghdr> m_messages;
};

// An error that says the interface is gone or down, rather than that it refused one frame.
bool IsInterfaceLost(int error);

// The reason for a refused frame as libpcap words it ("send: Message too long").
std::string RefusalText(int error);
