#include "PacketPort.h"

#include <arpa/inet.h>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Enough for a burst of a few hundred thousand short frames while the relay sleeps.
constexpr int kReceiveBuffer = 32 << 20;

}  // namespace

PacketPort::PacketPort(const std::string& device, Direction direction) {
    const unsigned ifIndex = if_nametoindex(device.c_str());
    if (ifIndex == 0) {
        m_error = device + ": " + std::strerror(errno);
        return;
    }
    const bool receives = direction == Direction::SendAndReceive;
    // Protocol 0 receives nothing; ETH_P_ALL only once bound to the device.
    m_socket = socket(AF_PACKET, SOCK_RAW, 0);
    if (m_socket < 0) {
        m_error = std::string("socket: ") + std::strerror(errno);
        return;
    }
    if (receives)
        setsockopt(m_socket, SOL_SOCKET, SO_RCVBUFFORCE, &kReceiveBuffer, sizeof kReceiveBuffer);
    sockaddr_ll address{};
    address.sll_family = AF_PACKET;
    address.sll_protocol = receives ? htons(ETH_P_ALL) : 0;
    address.sll_ifindex = static_cast<int>(ifIndex);
    if (bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        m_error = device + ": bind: " + std::strerror(errno);
        close(m_socket);
        m_socket = -1;
    }
}

PacketPort::~PacketPort() {
    if (m_socket >= 0)
        close(m_socket);
}

bool PacketPort::Send(std::span<const uint8_t> frame) {
    for (;;) {
        if (send(m_socket, frame.data(), frame.size(), 0) == static_cast<ssize_t>(frame.size()))
            return true;
        // A full transmit queue: wait for room rather than lose the frame.
        if (errno != ENOBUFS && errno != EAGAIN)
            return false;
        usleep(100);
    }
}

std::optional<std::vector<uint8_t>> PacketPort::Take() {
    std::vector<uint8_t> frame(65536);
    for (;;) {
        sockaddr_ll source{};
        socklen_t sourceLength = sizeof source;
        const ssize_t length = recvfrom(m_socket, frame.data(), frame.size(), MSG_DONTWAIT,
                                        reinterpret_cast<sockaddr*>(&source), &sourceLength);
        if (length < 0)
            return std::nullopt;
        if (source.sll_pkttype == PACKET_OUTGOING)
            continue;
        frame.resize(static_cast<size_t>(length));
        return frame;
    }
}

int64_t PacketPort::TakeDrops() {
    tpacket_stats statistics{};
    socklen_t length = sizeof statistics;
    if (getsockopt(m_socket, SOL_PACKET, PACKET_STATISTICS, &statistics, &length) != 0)
        return 0;
    return statistics.tp_drops;
}
