#include "TransmitRing.h"

#include <net/if.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <thread>

#include "FrameFeed.h"
#include "WireFormat.h"

namespace {

// struct virtio_net_hdr of <linux/virtio_net.h>, which C++ cannot include (a
// member there is named class): no offloads, and hdrLength bytes to copy.
struct VnetHeader {
    uint8_t flags = 0;
    uint8_t gsoType = 0;
    uint16_t hdrLength = 0;
    uint16_t gsoSize = 0;
    uint16_t checksumStart = 0;
    uint16_t checksumOffset = 0;
};
static_assert(sizeof(VnetHeader) == 10);

// Where a frame's bytes start in its ring frame (the kernel's own rule).
constexpr size_t kDataOffset = TPACKET2_HDRLEN - sizeof(sockaddr_ll);
constexpr size_t kVnetHeaderLength = sizeof(VnetHeader);
// Four batches of short frames; fewer long ones, to keep the ring small.
constexpr size_t kRingFrames = 1024;
constexpr size_t kRingBytes = 4 << 20;
constexpr size_t kBlockBytes = 64 << 10;
constexpr int kWaitMs = 10;
constexpr std::chrono::microseconds kInFlightWait{20};
// A frame status with none of these bits set is free for the next request.
constexpr uint32_t kBusy = TP_STATUS_SEND_REQUEST | TP_STATUS_SENDING | TP_STATUS_WRONG_FORMAT;
// A requested frame the kernel has not taken (yet, or at all).
constexpr uint32_t kNotTaken = TP_STATUS_SEND_REQUEST | TP_STATUS_WRONG_FORMAT;

size_t RoundUp(size_t value, size_t step) {
    return (value + step - 1) / step * step;
}

// The longest frame the interface takes, as the kernel checks a frame sent
// on its own.
size_t LongestFrame(int socket, int ifIndex) {
    ifreq request{};
    if (if_indextoname(static_cast<unsigned>(ifIndex), request.ifr_name) == nullptr ||
        ioctl(socket, SIOCGIFMTU, &request) != 0 || request.ifr_mtu <= 0)
        return 0;
    return static_cast<size_t>(request.ifr_mtu) + wire::kEthernetHeaderLength;
}

// A ring reads the virtio-net header from Linux 4.13 on; before, it would
// send the header as the frame's first bytes.
bool RingReadsVnetHeader() {
    utsname system{};
    int major = 0;
    int minor = 0;
    return uname(&system) == 0 && std::sscanf(system.release, "%d.%d", &major, &minor) == 2 &&
           (major > 4 || (major == 4 && minor >= 13));
}

}  // namespace

std::unique_ptr<TransmitRing> TransmitRing::Open(int ifIndex, const FrameFeed& feed) {
    const size_t longest = feed.GetLongestFrame();
    const bool fixedLength = feed.HasFixedLength();
    // The virtio-net header gives the length to copy in 16 bits.
    if ((fixedLength && (longest < wire::kEthernetHeaderLength || longest > UINT16_MAX)) ||
        !RingReadsVnetHeader())
        return nullptr;
    const int socket = ::socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return nullptr;
    const auto fail = [socket]() -> std::unique_ptr<TransmitRing> {
        close(socket);
        return nullptr;
    };
    // The kernel does not check a frame that carries a virtio-net header
    // against the interface's MTU: a definition's longer frames are left to
    // the socket that refuses them one by one, and a capture's longer ones
    // are counted as refused without being sent.
    const size_t interfaceLongest = LongestFrame(socket, ifIndex);
    if (fixedLength && longest > interfaceLongest)
        return fail();
    const size_t room = std::min({longest, interfaceLongest, size_t{UINT16_MAX}});
    if (room < wire::kEthernetHeaderLength)
        return fail();

    const int version = TPACKET_V2;
    const int on = 1;
    if (setsockopt(socket, SOL_PACKET, PACKET_VERSION, &version, sizeof version) != 0 ||
        setsockopt(socket, SOL_PACKET, PACKET_VNET_HDR, &on, sizeof on) != 0)
        return fail();
    setsockopt(socket, SOL_PACKET, PACKET_QDISC_BYPASS, &on, sizeof on);  // best effort

    Layout layout;
    layout.frameSize = RoundUp(kDataOffset + kVnetHeaderLength + room, TPACKET_ALIGNMENT);
    layout.blockSize =
        RoundUp(std::max<size_t>(kBlockBytes / layout.frameSize, 1) * layout.frameSize,
                static_cast<size_t>(sysconf(_SC_PAGESIZE)));
    layout.framesPerBlock = layout.blockSize / layout.frameSize;
    const size_t wanted = std::clamp<size_t>(kRingBytes / layout.frameSize, 1, kRingFrames);
    layout.blockCount = (wanted + layout.framesPerBlock - 1) / layout.framesPerBlock;
    const tpacket_req request{static_cast<unsigned>(layout.blockSize),
                              static_cast<unsigned>(layout.blockCount),
                              static_cast<unsigned>(layout.frameSize),
                              static_cast<unsigned>(layout.blockCount * layout.framesPerBlock)};
    if (setsockopt(socket, SOL_PACKET, PACKET_TX_RING, &request, sizeof request) != 0)
        return fail();
    sockaddr_ll address{};
    address.sll_family = AF_PACKET;
    address.sll_protocol = 0;  // receive nothing
    address.sll_ifindex = ifIndex;
    if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return fail();
    void* memory = mmap(nullptr, layout.blockSize * layout.blockCount, PROT_READ | PROT_WRITE,
                        MAP_SHARED, socket, 0);
    if (memory == MAP_FAILED)
        return fail();

    std::unique_ptr<TransmitRing> ring(
        new TransmitRing(socket, static_cast<uint8_t*>(memory), layout, room, fixedLength));
    // Every ring frame holds a frame from here on, so a constant one is
    // never written again and a stepped one only where it steps. Frames of
    // varying lengths get theirs as they are made.
    VnetHeader vnet;
    vnet.hdrLength = static_cast<uint16_t>(room);  // the whole frame, copied
    for (size_t frame = 0; frame < ring->m_headers.size(); ++frame) {
        std::memcpy(reinterpret_cast<uint8_t*>(ring->m_headers[frame]) + kDataOffset, &vnet,
                    sizeof vnet);
        if (fixedLength) {
            ring->SetLength(frame, room);
            std::memcpy(ring->Frame(frame).data(), feed.GetSlotFrame(0).data(), room);
        }
    }
    return ring;
}

TransmitRing::TransmitRing(int socket, uint8_t* memory, const Layout& layout, size_t room,
                           bool fixedLength)
    : m_socket(socket),
      m_memory(memory),
      m_mappedBytes(layout.blockSize * layout.blockCount),
      m_room(room),
      m_fixedLength(fixedLength) {
    // Where each frame starts, worked out once rather than per frame sent.
    for (size_t block = 0; block < layout.blockCount; ++block) {
        for (size_t frame = 0; frame < layout.framesPerBlock; ++frame) {
            m_headers.push_back(reinterpret_cast<tpacket2_hdr*>(memory + block * layout.blockSize +
                                                                frame * layout.frameSize));
        }
    }
}

TransmitRing::~TransmitRing() {
    munmap(m_memory, m_mappedBytes);
    close(m_socket);
}

uint32_t TransmitRing::Status(size_t frame) const {
    return __atomic_load_n(&m_headers[frame]->tp_status, __ATOMIC_ACQUIRE);
}

std::span<uint8_t> TransmitRing::Frame(size_t frame) const {
    return {reinterpret_cast<uint8_t*>(m_headers[frame]) + kDataOffset + kVnetHeaderLength, m_room};
}

void TransmitRing::SetLength(size_t frame, size_t length) const {
    tpacket2_hdr* header = m_headers[frame];
    header->tp_len = static_cast<uint32_t>(kVnetHeaderLength + length);
    // The virtio-net header's length to copy: the whole frame.
    const auto copied = static_cast<uint16_t>(length);
    std::memcpy(reinterpret_cast<uint8_t*>(header) + kDataOffset + offsetof(VnetHeader, hdrLength),
                &copied, sizeof copied);
}

size_t TransmitRing::After(size_t frame) const {
    return frame + 1 == m_headers.size() ? 0 : frame + 1;
}

void TransmitRing::WaitForRoom(bool bufferFull) const {
    if (bufferFull) {
        pollfd writable{m_socket, POLLOUT, 0};
        poll(&writable, 1, kWaitMs);
    } else {
        // Every ring frame is still on its way out: nothing to poll for.
        std::this_thread::sleep_for(kInFlightWait);
    }
}

TransmitRing::Sent TransmitRing::Send(FrameFeed& feed, int64_t firstIndex, size_t count) {
    Sent sent;
    size_t requested = 0;
    size_t taken = 0;
    size_t nextTaken = m_next;  // the ring frame of the next frame to be taken
    for (;;) {
        while (sent.made < count && !sent.ended && (Status(m_next) & kBusy) == 0) {
            const size_t length =
                feed.Make(Frame(m_next), firstIndex + static_cast<int64_t>(sent.made));
            if (length == FrameFeed::kEnd) {
                sent.ended = true;
                break;
            }
            ++sent.made;
            if (length > m_room) {
                ++sent.tooLong;  // the ring frame stays free for the next one
                continue;
            }
            if (!m_fixedLength)
                SetLength(m_next, length);
            __atomic_store_n(&m_headers[m_next]->tp_status, TP_STATUS_SEND_REQUEST,
                             __ATOMIC_RELEASE);
            m_next = After(m_next);
            ++requested;
        }
        if (taken == requested && (sent.made == count || sent.ended))
            break;
        // Without waiting: a full socket buffer ends the call with EAGAIN
        // and leaves the rest requested.
        const int error = sendto(m_socket, nullptr, 0, MSG_DONTWAIT, nullptr, 0) < 0 ? errno : 0;
        const size_t before = taken;
        while (taken < requested && (Status(nextTaken) & kNotTaken) == 0) {
            ++taken;
            nextTaken = After(nextTaken);
        }
        if (error != 0 && error != EAGAIN && error != EINTR)
            break;
        if (taken == before)
            WaitForRoom(error == EAGAIN);
    }
    sent.handed = taken + sent.tooLong;
    m_untaken = nextTaken;
    m_untakenCount = requested - taken;
    return sent;
}

void TransmitRing::CopyUntaken(std::vector<uint8_t>& storage, std::vector<size_t>& lengths) const {
    size_t frame = m_untaken;
    for (size_t i = 0; i < m_untakenCount; ++i, frame = After(frame)) {
        const size_t length = m_headers[frame]->tp_len - kVnetHeaderLength;
        const uint8_t* bytes = Frame(frame).data();
        storage.insert(storage.end(), bytes, bytes + length);
        lengths.push_back(length);
    }
}
