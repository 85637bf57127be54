#include "BatchSender.h"

#include <linux/filter.h>
#include <linux/if_packet.h>
#include <pcap/pcap.h>

#include <cerrno>
#include <cstring>

#include "FrameSlots.h"

bool IsInterfaceLost(int error) {
    return error == ENXIO || error == ENODEV || error == ENETDOWN;
}

std::string RefusalText(int error) {
    return std::string("send: ") + std::strerror(error);
}

bool BatchSender::Open(pcap_t* handle, const FrameSlots& slots, std::string& why) {
    const int socket = pcap_fileno(handle);
    const auto option = [socket](int name) {
        int value = -1;
        socklen_t size = sizeof value;
        return getsockopt(socket, SOL_SOCKET, name, &value, &size) == 0 ? value : -1;
    };
    if (socket < 0 || option(SO_DOMAIN) != AF_PACKET || option(SO_TYPE) != SOCK_RAW ||
        pcap_datalink(handle) != DLT_EN10MB) {
        why = "the interface is not opened as a raw Ethernet packet socket";
        return false;
    }
    // Outgoing frames are not looped back to this socket (Linux 4.20 on), and
    // a filter that keeps nothing drops all else at once: best effort, both.
    const int on = 1;
    setsockopt(socket, SOL_PACKET, PACKET_IGNORE_OUTGOING, &on, sizeof on);
    sock_filter keepNothing = BPF_STMT(BPF_RET | BPF_K, 0);
    const sock_fprog filter{1, &keepNothing};
    setsockopt(socket, SOL_SOCKET, SO_ATTACH_FILTER, &filter, sizeof filter);
    setsockopt(socket, SOL_PACKET, PACKET_QDISC_BYPASS, &on, sizeof on);
    m_socket = socket;

    sockaddr_ll bound{};
    socklen_t size = sizeof bound;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size) == 0)
        m_ring = TransmitRing::Open(bound.sll_ifindex, slots);
    return true;
}

BatchSender::Outcome BatchSender::Send(FrameSlots& slots, int64_t firstIndex, size_t count) {
    size_t taken = 0;
    if (m_ring) {
        taken = m_ring->Send(slots, firstIndex, count);
        if (taken == count)
            return {count};
        m_ring.reset();  // from the frame it refused on, each refusal is told
    }
    slots.Fill(firstIndex, count);
    return SendMessages(slots, taken, count);
}

BatchSender::Outcome BatchSender::SendMessages(const FrameSlots& slots, size_t first,
                                               size_t count) {
    if (m_messages.size() < count) {
        m_frames.resize(count);
        m_messages.resize(count);
    }
    for (size_t i = first; i < count; ++i) {
        m_frames[i] = {const_cast<uint8_t*>(slots.GetSlot(i)), slots.GetFrameLength()};
        m_messages[i] = {};
        m_messages[i].msg_hdr.msg_iov = &m_frames[i];
        m_messages[i].msg_hdr.msg_iovlen = 1;
    }

    Outcome outcome;
    outcome.handed = first;  // the ring took those
    while (outcome.handed < count) {
        const int sent = sendmmsg(m_socket, &m_messages[outcome.handed],
                                  static_cast<unsigned>(count - outcome.handed), 0);
        if (sent > 0) {
            outcome.handed += static_cast<size_t>(sent);
            continue;
        }
        // The kernel stops at a frame it refuses and keeps the reason only
        // when that frame comes first: the call above starts with it.
        const int error = sent < 0 ? errno : EAGAIN;
        if (error == EINTR)
            continue;
        ++outcome.handed;
        if (outcome.refused++ == 0)
            outcome.firstRefusal = error;
        if (IsInterfaceLost(error)) {
            outcome.lost = error;
            break;
        }
    }
    return outcome;
}
