#include "TransportFields.h"

#include <span>

#include "Checksum.h"
#include "FrameContext.h"
#include "Layer.h"
#include "NumberText.h"
#include "StepPlan.h"
#include "SummaryText.h"
#include "VariableField.h"
#include "WireFormat.h"

uint32_t SteppedPort(const std::string& basePort, int increment, int frameIndex) {
    const uint32_t base = ParseNumber(basePort, 0) & 0xFFFF;
    return (base + static_cast<uint32_t>(frameIndex) * static_cast<uint32_t>(increment)) & 0xFFFF;
}

uint16_t PseudoHeaderChecksum(const FrameContext& frame, uint32_t protocol,
                              const ByteArray& header) {
    frame.ReportInvalidIpv6Addresses();
    return TransportChecksum({frame.sourceAddress.data(), frame.addressLength},
                             {frame.destinationAddress.data(), frame.addressLength},
                             static_cast<uint8_t>(protocol), header, frame.payload);
}

void ImportPorts(const uint8_t* header, std::string& srcPort, std::string& dstPort) {
    srcPort = std::to_string(wire::LoadBigEndian16(header));
    dstPort = std::to_string(wire::LoadBigEndian16(header + 2));
}

std::string PortFlow(const SummaryEndpoints& endpoints, const std::string& srcPort,
                     const std::string& dstPort) {
    const auto withPort = [&endpoints](const std::string& address, const std::string& port) {
        return (endpoints.bracketed ? "[" + address + "]" : address) + ':' + port;
    };
    return Flow(withPort(endpoints.source, srcPort), withPort(endpoints.destination, dstPort));
}

void PlanPortSteps(const PortSteps& ports, StepPlan& plan) {
    const size_t length = plan.GetFrameLength();
    const uint32_t portFields = plan.AddField(ports.at, false, ports.srcIncrement) |
                                plan.AddField(ports.at + 2, false, ports.dstIncrement);
    const StepPlan::PseudoHeader pseudo = plan.m_pseudoHeader.value_or(StepPlan::PseudoHeader{});
    const uint32_t covered = portFields | pseudo.fieldMask;
    if (!ports.autoChecksum || !plan.Steps(covered))
        return;
    // The pseudo-header's protocol and length, what the network layer adds,
    // and the header and payload but for the ports and the checksum.
    const uint64_t sum = ports.protocol + ((length - ports.at) & 0xFFFF) + pseudo.constantSum +
                         plan.SumWithHoles(ports.at, length, {{0, 4}, {ports.checksumOffset, 2}});
    plan.AddChecksum({.offset = ports.at + ports.checksumOffset,
                      .constantSum = sum,
                      .fieldMask = covered,
                      .zeroAsOnes = ports.zeroAsOnes});
}

void AddPortFields(LayerFields& layer) {
    layer.Add("srcPort", QV_TEXT("VariableFields", "送信元ポート"), 0, 16);
    layer.Add("dstPort", QV_TEXT("VariableFields", "宛先ポート"), 16, 16);
}
