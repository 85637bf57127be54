#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A packet socket on one interface of a test's network namespace, to put
// frames on it or take the frames arriving there, one at a time.
class PacketPort {
public:
    enum class Direction { SendOnly, SendAndReceive };

    // Opens on device; IsOpen says whether it did, GetError why not.
    PacketPort(const std::string& device, Direction direction);
    ~PacketPort();
    PacketPort(const PacketPort&) = delete;
    PacketPort& operator=(const PacketPort&) = delete;

    bool IsOpen() const { return m_socket >= 0; }
    const std::string& GetError() const { return m_error; }
    int GetDescriptor() const { return m_socket; }

    bool Send(std::span<const uint8_t> frame);
    // The next frame that arrived (never one sent from here), without waiting.
    std::optional<std::vector<uint8_t>> Take();
    // Frames the socket dropped for want of room, since the last call.
    int64_t TakeDrops();

private:
    int m_socket = -1;
    std::string m_error;
};
