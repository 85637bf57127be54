#pragma once

#include <linux/if_packet.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class FrameSlots;

// A packet socket of its own with a transmit ring (Linux PACKET_TX_RING,
// TPACKET_V2) on one interface: frames are written into memory shared with
// the kernel, and one call hands it a whole batch. Each frame carries a
// virtio-net header asking the kernel to copy the frame whole into its
// buffer, so the frame goes on as one linear block rather than as fragments
// pointing into the ring, which a receiving end would have to pull together
// again. The socket binds to no protocol, so it receives nothing.
class TransmitRing {
public:
    // A ring for the frames of slots on interface ifIndex, each ring frame
    // holding the first frame of slots; nothing when the kernel offers no
    // such ring or the frames are longer than the interface takes (those go
    // where each refusal is reported).
    static std::unique_ptr<TransmitRing> Open(int ifIndex, const FrameSlots& slots);

    ~TransmitRing();
    TransmitRing(const TransmitRing&) = delete;
    TransmitRing& operator=(const TransmitRing&) = delete;

    // Hands frames firstIndex to firstIndex + count - 1 to the interface, in
    // order, each made by slots in its ring frame, waiting for room while
    // the ring or the socket's buffer is full. Returns how many the kernel
    // took: all, unless it refused one, which is then the first not taken;
    // the ring is of no further use after that.
    size_t Send(FrameSlots& slots, int64_t firstIndex, size_t count);

private:
    // Frames do not straddle blocks.
    struct Layout {
        size_t frameSize = 0;
        size_t framesPerBlock = 0;
        size_t blockSize = 0;
        size_t blockCount = 0;
    };

    TransmitRing(int socket, uint8_t* memory, const Layout& layout, size_t frameLength);

    std::span<uint8_t> Frame(size_t frame) const;
    uint32_t Status(size_t frame) const;
    // The ring frame after frame, wrapping.
    size_t After(size_t frame) const;
    // Waits for the socket's buffer to drain, or for ring frames to leave.
    void WaitForRoom(bool bufferFull) const;

    int m_socket;
    uint8_t* m_memory;
    size_t m_mappedBytes;
    std::vector<tpacket2_hdr*> m_headers;  // of each ring frame, in ring order
    size_t m_frameLength;
    size_t m_next = 0;  // the ring frame the next batch starts at
};
