#include "ReceiveRing.h"

#include <arpa/inet.h>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// A block holds about 8000 of the shortest frames; each is handed over
// whole, whatever its length up to the block's.
constexpr size_t kBlockSize = size_t{1} << 20;
constexpr size_t kLeastBlocks = 4;
// Only checked by the kernel for TPACKET_V3: frames are packed one after another.
constexpr unsigned kFrameSize = 2048;

std::string SystemReason(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

std::unique_ptr<ReceiveRing> ReceiveRing::Open(const std::string& device, size_t ringBytes,
                                               std::string& why) {
    const unsigned ifIndex = if_nametoindex(device.c_str());
    if (ifIndex == 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    // Bound to no protocol until the ring is ready, so no frame of another
    // interface slips in before the bind.
    const int socket = ::socket(AF_PACKET, SOCK_RAW, 0);
    if (socket < 0) {
        why = SystemReason("socket");
        return nullptr;
    }
    const auto fail = [&](const char* what) -> std::unique_ptr<ReceiveRing> {
        why = SystemReason(what);
        close(socket);
        return nullptr;
    };
    const int version = TPACKET_V3;
    if (setsockopt(socket, SOL_PACKET, PACKET_VERSION, &version, sizeof version) != 0)
        return fail("PACKET_VERSION");
    // Older kernels lack it; frames we send are then skipped by their type.
    const int ignoreOutgoing = 1;
    setsockopt(socket, SOL_PACKET, PACKET_IGNORE_OUTGOING, &ignoreOutgoing, sizeof ignoreOutgoing);

    const size_t blockCount = std::max(kLeastBlocks, ringBytes / kBlockSize);
    tpacket_req3 request{};
    request.tp_block_size = static_cast<unsigned>(kBlockSize);
    request.tp_block_nr = static_cast<unsigned>(blockCount);
    request.tp_frame_size = kFrameSize;
    request.tp_frame_nr = static_cast<unsigned>(kBlockSize / kFrameSize * blockCount);
    request.tp_retire_blk_tov = kBlockTimeoutMs;
    if (setsockopt(socket, SOL_PACKET, PACKET_RX_RING, &request, sizeof request) != 0)
        return fail("PACKET_RX_RING");
    void* memory =
        mmap(nullptr, kBlockSize * blockCount, PROT_READ | PROT_WRITE, MAP_SHARED, socket, 0);
    if (memory == MAP_FAILED)
        return fail("mmap");

    sockaddr_ll address{};
    address.sll_family = AF_PACKET;
    address.sll_protocol = htons(ETH_P_ALL);
    address.sll_ifindex = static_cast<int>(ifIndex);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        munmap(memory, kBlockSize * blockCount);
        return fail("bind");
    }
    return std::unique_ptr<ReceiveRing>(new ReceiveRing(
        socket, static_cast<int>(ifIndex), static_cast<uint8_t*>(memory), kBlockSize, blockCount));
}

ReceiveRing::ReceiveRing(int socket, int ifIndex, uint8_t* memory, size_t blockSize,
                         size_t blockCount)
    : m_socket(socket),
      m_ifIndex(ifIndex),
      m_memory(memory),
      m_blockSize(blockSize),
      m_blockCount(blockCount) {}

ReceiveRing::~ReceiveRing() {
    munmap(m_memory, m_blockSize * m_blockCount);
    close(m_socket);
}

bool ReceiveRing::VisitBlock(FrameVisitor& visitor) {
    auto* block = reinterpret_cast<tpacket_block_desc*>(m_memory + m_next * m_blockSize);
    if ((__atomic_load_n(&block->hdr.bh1.block_status, __ATOMIC_ACQUIRE) & TP_STATUS_USER) == 0)
        return false;
    const uint8_t* at =
        reinterpret_cast<const uint8_t*>(block) + block->hdr.bh1.offset_to_first_pkt;
    for (uint32_t i = 0; i < block->hdr.bh1.num_pkts; ++i) {
        const auto* header = reinterpret_cast<const tpacket3_hdr*>(at);
        const auto* source =
            reinterpret_cast<const sockaddr_ll*>(at + TPACKET_ALIGN(sizeof(tpacket3_hdr)));
        if (source->sll_pkttype != PACKET_OUTGOING) {
            visitor.OnFrame({at + header->tp_mac, header->tp_snaplen},
                            int64_t{header->tp_sec} * 1000000000 + header->tp_nsec);
        }
        at += header->tp_next_offset;
    }
    __atomic_store_n(&block->hdr.bh1.block_status, TP_STATUS_KERNEL, __ATOMIC_RELEASE);
    m_next = (m_next + 1) % m_blockCount;
    return true;
}

bool ReceiveRing::InterfaceExists() const {
    char name[IF_NAMESIZE];
    return if_indextoname(static_cast<unsigned>(m_ifIndex), name) != nullptr;
}

ReceiveRing::Wait ReceiveRing::Next(int timeoutMs, FrameVisitor& visitor) {
    bool visited = false;
    while (VisitBlock(visitor))
        visited = true;
    if (visited)
        return Wait::Frames;
    pollfd ready{m_socket, POLLIN, 0};
    const int polled = poll(&ready, 1, timeoutMs);
    if (polled > 0 && (ready.revents & POLLERR) != 0) {
        // Taking the socket's error clears it; the kernel sets it when the
        // interface goes down or away.
        int error = 0;
        socklen_t length = sizeof error;
        getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &length);
    }
    while (VisitBlock(visitor))
        visited = true;
    if (!visited && !InterfaceExists())
        return Wait::InterfaceGone;
    return Wait::Frames;
}

int64_t ReceiveRing::TakeDrops() {
    tpacket_stats_v3 statistics{};
    socklen_t length = sizeof statistics;
    if (getsockopt(m_socket, SOL_PACKET, PACKET_STATISTICS, &statistics, &length) != 0)
        return 0;
    return statistics.tp_drops;
}
