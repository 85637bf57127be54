#pragma once

#include <cstdint>
#include <string>

class ByteArray;
class FrameDefinition;

// What the UDP and TCP records share: ports that step per frame and the
// checksum over the pseudo-header of the network layer in use.

// The base port cut to 16 bits plus frameIndex times the increment, wrapping
// modulo 65536 both ways.
uint32_t SteppedPort(const std::string& basePort, int increment, int frameIndex);

// TransportChecksum with this frame's IPv4 addresses, or the IPv6 record's
// address texts (reporting an invalid one), and the payload bytes.
uint16_t PseudoHeaderChecksum(const FrameDefinition& view, int frameIndex, uint8_t protocol,
                              const ByteArray& header);
