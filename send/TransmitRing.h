#pragma once

#include <linux/if_packet.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class FrameFeed;

// A packet socket of its own with a transmit ring (Linux PACKET_TX_RING,
// TPACKET_V2) on one interface: frames are written into memory shared with
// the kernel, and one call hands it a whole batch. Each frame carries a
// virtio-net header asking the kernel to copy the frame whole into its
// buffer, so the frame goes on as one linear block rather than as fragments
// pointing into the ring, which a receiving end would have to pull together
// again. The socket binds to no protocol, so it receives nothing.
class TransmitRing {
public:
    // What one Send did with frames firstIndex on.
    struct Sent {
        size_t made = 0;     // frames the feed made (in order from firstIndex)
        size_t handed = 0;   // of those, frames the kernel took or that were too long
        size_t tooLong = 0;  // of those, frames longer than the interface takes, not sent
        bool ended = false;  // the feed had no frame after the ones made
    };

    // A ring for the frames of feed on interface ifIndex; nothing when the
    // kernel offers no such ring, or when the feed's frames all have one
    // length the interface does not take (those go where each refusal is
    // reported). A ring frame holds the longest frame the interface takes;
    // every ring frame holds the first frame of a feed of one length.
    static std::unique_ptr<TransmitRing> Open(int ifIndex, const FrameFeed& feed);

    ~TransmitRing();
    TransmitRing(const TransmitRing&) = delete;
    TransmitRing& operator=(const TransmitRing&) = delete;

    // Hands frames firstIndex to firstIndex + count - 1 to the interface, in
    // order, each made by feed in its ring frame, waiting for room while the
    // ring or the socket's buffer is full. A frame longer than the interface
    // takes is counted and left out. All are handed unless the feed ends or
    // the kernel refuses one: the ring is of no further use after that, and
    // the frames made but not taken are still in it (CopyUntaken).
    Sent Send(FrameFeed& feed, int64_t firstIndex, size_t count);

    // Appends the frames requested but not taken, in order, to storage, and
    // their lengths to lengths.
    void CopyUntaken(std::vector<uint8_t>& storage, std::vector<size_t>& lengths) const;

private:
    // Frames do not straddle blocks.
    struct Layout {
        size_t frameSize = 0;
        size_t framesPerBlock = 0;
        size_t blockSize = 0;
        size_t blockCount = 0;
    };

    TransmitRing(int socket, uint8_t* memory, const Layout& layout, size_t room, bool fixedLength);

    // The room for a frame in a ring frame.
    std::span<uint8_t> Frame(size_t frame) const;
    // Sets the length of the frame a ring frame holds.
    void SetLength(size_t frame, size_t length) const;
    uint32_t Status(size_t frame) const;
    // The ring frame after frame, wrapping.
    size_t After(size_t frame) const;
    // Waits for the socket's buffer to drain, or for ring frames to leave.
    void WaitForRoom(bool bufferFull) const;

    int m_socket;
    uint8_t* m_memory;
    size_t m_mappedBytes;
    std::vector<tpacket2_hdr*> m_headers;  // of each ring frame, in ring order
    size_t m_room;                         // bytes a ring frame holds
    bool m_fixedLength;                    // every frame fills the room, as Open wrote it
    size_t m_next = 0;                     // the ring frame the next batch starts at
    // Of the last Send: ring frames requested, from m_untaken on, that the
    // kernel did not take.
    size_t m_untaken = 0;
    size_t m_untakenCount = 0;
};
