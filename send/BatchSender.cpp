#include "BatchSender.h"

#include <linux/filter.h>
#include <linux/if_packet.h>
#include <pcap/pcap.h>

#include <cerrno>
#include <cstring>

#include "FrameFeed.h"

bool IsInterfaceLost(int error) {
    return error == ENXIO || error == ENODEV || error == ENETDOWN;
}

std::string RefusalText(int error) {
    return std::string("send: ") + std::strerror(error);
}

bool BatchSender::Open(pcap_t* handle, const FrameFeed& feed, std::string& why) {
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
        m_ring = TransmitRing::Open(bound.sll_ifindex, feed);
    return true;
}

BatchSender::Outcome BatchSender::Send(FrameFeed& feed, int64_t firstIndex, size_t count) {
    feed.BeginBatch();
    Outcome outcome;
    size_t made = 0;
    if (m_ring) {
        const TransmitRing::Sent sent = m_ring->Send(feed, firstIndex, count);
        made = sent.made;
        outcome.handed = sent.handed;
        outcome.ended = sent.ended;
        if (sent.tooLong != 0) {
            outcome.refused = sent.tooLong;
            outcome.firstRefusal = EMSGSIZE;
        }
        if (outcome.handed == made && (made == count || sent.ended))
            return outcome;
        SendUntaken(outcome);
        m_ring.reset();  // from the frame it refused on, each refusal is told
        if (outcome.lost != 0)
            return outcome;
    }
    if (outcome.ended || made == count)
        return outcome;
    const size_t frames = feed.Fill(firstIndex + static_cast<int64_t>(made), count - made);
    if (m_frames.size() < frames)
        m_frames.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        const std::span<const uint8_t> frame = feed.GetSlotFrame(i);
        m_frames[i] = {const_cast<uint8_t*>(frame.data()), frame.size()};
    }
    SendMessages({m_frames.data(), frames}, outcome);
    outcome.ended = frames < count - made;
    return outcome;
}

void BatchSender::SendUntaken(Outcome& outcome) {
    std::vector<uint8_t> storage;
    std::vector<size_t> lengths;
    m_ring->CopyUntaken(storage, lengths);
    std::vector<iovec> frames;
    size_t at = 0;
    for (const size_t length : lengths) {
        frames.push_back({storage.data() + at, length});
        at += length;
    }
    SendMessages(frames, outcome);
}

void BatchSender::SendMessages(std::span<const iovec> frames, Outcome& outcome) {
    if (m_messages.size() < frames.size())
        m_messages.resize(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        m_messages[i] = {};
        m_messages[i].msg_hdr.msg_iov = const_cast<iovec*>(&frames[i]);
        m_messages[i].msg_hdr.msg_iovlen = 1;
    }

    size_t handed = 0;
    while (handed < frames.size()) {
        const int sent = sendmmsg(m_socket, &m_messages[handed],
                                  static_cast<unsigned>(frames.size() - handed), 0);
        if (sent > 0) {
            handed += static_cast<size_t>(sent);
            continue;
        }
        // The kernel stops at a frame it refuses and keeps the reason only
        // when that frame comes first: the call above starts with it.
        const int error = sent < 0 ? errno : EAGAIN;
        if (error == EINTR)
            continue;
        ++handed;
        if (outcome.refused++ == 0)
            outcome.firstRefusal = error;
        if (IsInterfaceLost(error)) {
            outcome.lost = error;
            break;
        }
    }
    outcome.handed += handed;
}
