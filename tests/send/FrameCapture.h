#pragma once

#include <pcap/pcap.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Source hardware address of every frame the tests send; the capture keeps
// only frames from it.
inline constexpr uint8_t kTestSource[6] = {0x02, 0x51, 0x56, 0x00, 0x00, 0x01};

// The frames the tests send.
inline constexpr char kTestSourceFilter[] = "ether src 02:51:56:00:00:01";

// Captures the frames arriving on a device, opened before anything is sent.
class FrameCapture {
public:
    // Frames are kept up to snapLength bytes; the kernel's buffer holds
    // 8 MiB / snapLength of them (rounded up to its slot size) before the
    // first is read. filter is a libpcap filter expression.
    explicit FrameCapture(const char* device, int snapLength = 65535,
                          const char* filter = kTestSourceFilter);
    ~FrameCapture();
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    bool IsOpen() const { return m_handle != nullptr; }
    const std::string& GetError() const { return m_error; }

    // Reads until count frames have arrived or the timeout ran out, then a
    // little longer to catch any extra frame; returns all frames so far.
    const std::vector<Bytes>& Collect(size_t count,
                                      std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Waits for the first frames without the extra wait.
    bool WaitFor(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    void ReadAvailable();

    pcap_t* m_handle = nullptr;
    std::string m_error;
    std::vector<Bytes> m_frames;
};
