#pragma once

#include <cstdint>
#include <string>

class ByteArray;
struct FrameContext;

// What the UDP and TCP records share: ports that step per frame and the
// checksum over the pseudo-header of the network layer in use.

// The base port cut to 16 bits plus frameIndex times the increment, wrapping
// modulo 65536 both ways.
uint32_t SteppedPort(const std::string& basePort, int increment, int frameIndex);

// TransportChecksum with this frame's IPv4 or IPv6 addresses (reporting an
// invalid IPv6 one again) and the payload bytes.
uint16_t PseudoHeaderChecksum(const FrameContext& frame, uint8_t protocol, const ByteArray& header);
