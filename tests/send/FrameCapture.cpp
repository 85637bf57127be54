#include "FrameCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "TestTraffic.h"

FrameCapture::FrameCapture(const char* device, int snapLength, const char* filter) {
    char error[PCAP_ERRBUF_SIZE] = "";
    m_handle = pcap_create(device, error);
    if (m_handle == nullptr) {
        m_error = error;
        return;
    }
    pcap_set_snaplen(m_handle, snapLength);
    pcap_set_promisc(m_handle, 1);
    pcap_set_immediate_mode(m_handle, 1);
    pcap_set_buffer_size(m_handle, 8 << 20);
    bpf_program program{};
    if (pcap_activate(m_handle) < 0 ||
        pcap_compile(m_handle, &program, filter, 1, PCAP_NETMASK_UNKNOWN) != 0 ||
        pcap_setfilter(m_handle, &program) != 0 || pcap_setnonblock(m_handle, 1, error) != 0) {
        m_error = pcap_geterr(m_handle);
        pcap_close(m_handle);
        m_handle = nullptr;
    }
    pcap_freecode(&program);
}

FrameCapture::~FrameCapture() {
    if (m_handle != nullptr)
        pcap_close(m_handle);
}

void FrameCapture::ReadAvailable() {
    if (m_handle == nullptr)
        return;
    auto keep = [](u_char* user, const pcap_pkthdr* header, const u_char* bytes) {
        const Bytes& frame = reinterpret_cast<std::vector<Bytes>*>(user)->emplace_back(
            bytes, bytes + header->caplen);
        for (const std::string& address : LiveAddressesIn(frame))
            ADD_FAILURE() << "a test sent a frame with the live " << address;
    };
    while (pcap_dispatch(m_handle, -1, keep, reinterpret_cast<u_char*>(&m_frames)) > 0) {
    }
}

bool FrameCapture::WaitFor(size_t count, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        ReadAvailable();
        if (m_frames.size() >= count)
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

const std::vector<Bytes>& FrameCapture::Collect(size_t count, std::chrono::milliseconds timeout) {
    WaitFor(count, timeout);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ReadAvailable();
    return m_frames;
}
