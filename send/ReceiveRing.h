#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

// A packet socket of its own on one interface with a memory-mapped receive
// ring (Linux PACKET_RX_RING, TPACKET_V3): the kernel writes every frame
// that arrives into blocks of memory shared with us, with its receive time
// stamp (CLOCK_REALTIME), and hands over a block once it is full or a few
// milliseconds old, so a reader wakes once per block rather than per frame.
// Frames the interface sends are not received.
class ReceiveRing {
public:
    // Each frame the ring hands over; frame is valid during the call only.
    class FrameVisitor {
    public:
        virtual ~FrameVisitor() = default;
        virtual void OnFrame(std::span<const uint8_t> frame, int64_t receivedNs) = 0;
    };

    enum class Wait {
        Frames,         // frames were visited, or none came within the timeout
        InterfaceGone,  // the interface no longer exists
    };

    // A ring of about ringBytes on device, receiving from the moment this
    // returns; nothing when it cannot be opened, with the system's reason
    // in why.
    static std::unique_ptr<ReceiveRing> Open(const std::string& device, size_t ringBytes,
                                             std::string& why);

    ~ReceiveRing();
    ReceiveRing(const ReceiveRing&) = delete;
    ReceiveRing& operator=(const ReceiveRing&) = delete;

    // Visits the frames of every block the kernel has handed over, waiting
    // up to timeoutMs for the first one.
    Wait Next(int timeoutMs, FrameVisitor& visitor);
    // Frames the socket dropped for want of room since the last call (the
    // kernel's count, read and reset).
    int64_t TakeDrops();
    // How long the kernel keeps a block that is not full before handing it over.
    static constexpr int kBlockTimeoutMs = 10;
    size_t RingBytes() const { return m_blockSize * m_blockCount; }

private:
    ReceiveRing(int socket, int ifIndex, uint8_t* memory, size_t blockSize, size_t blockCount);

    // Visits the frames of the next block when the kernel has handed it over.
    bool VisitBlock(FrameVisitor& visitor);
    bool InterfaceExists() const;

    int m_socket;
    int m_ifIndex;
    uint8_t* m_memory;
    size_t m_blockSize;
    size_t m_blockCount;
    size_t m_next = 0;  // the block to read next
};
