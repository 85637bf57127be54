#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class ByteArray;
struct LayerFields;
class StepPlan;
struct FrameContext;
struct SummaryEndpoints;

// What the UDP and TCP records share: ports that step per frame and the
// checksum over the pseudo-header of the network layer in use.

// The base port cut to 16 bits plus frameIndex times the increment, wrapping
// modulo 65536 both ways.
uint32_t SteppedPort(const std::string& basePort, int increment, int frameIndex);

// TransportChecksum with this frame's network addresses (reporting an
// invalid IPv6 one again) and the payload bytes.
uint16_t PseudoHeaderChecksum(const FrameContext& frame, uint32_t protocol,
                              const ByteArray& header);

// The two ports at the head of a captured header, as the records type them.
void ImportPorts(const uint8_t* header, std::string& srcPort, std::string& dstPort);

// "a:p > b:p", with IPv6 addresses in brackets.
std::string PortFlow(const SummaryEndpoints& endpoints, const std::string& srcPort,
                     const std::string& dstPort);

// The ports step, and the automatic checksum follows them and the stepped
// fields of the network layer's pseudo-header.
struct PortSteps {
    size_t at;  // where the header starts in the frame
    int srcIncrement;
    int dstIncrement;
    bool autoChecksum;
    size_t checksumOffset;
    uint32_t protocol;
    bool zeroAsOnes;
};
void PlanPortSteps(const PortSteps& ports, StepPlan& plan);

// The two ports at the head of the header, as variations name them.
void AddPortFields(LayerFields& layer);
