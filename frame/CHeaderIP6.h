#pragma once

#include <span>
#include <string>
#include <vector>

#include "ByteArray.h"
#include "Layer.h"

class Archive;
class FieldVisitor;
struct FrameContext;
class StepPlan;

// IPv6 header (40 bytes, no extension headers); addresses are typed as text.
class CHeaderIP6 {
public:
    std::string m_version = "6";
    std::string m_trafficClass = "0";
    std::string m_flowLabel = "0";
    std::string m_payloadLength = "64";
    int m_autoLength = 1;
    std::string m_nextHeader = "17";
    int m_autoNextHeader = 1;
    std::string m_hopLimit = "64";
    std::string m_srcAddr = "2001::1";
    std::string m_dstAddr = "2001::2";

    // Bytes Build always appends.
    static constexpr int kLength = 40;
    int GetLength() const { return kLength; }
    void FillContext(FrameContext& frame) const;
    const ByteArray& Build(const FrameContext& frame);
    LayerRead Import(std::span<const uint8_t> frame, size_t at);
    void CollectAutomaticFlags(std::vector<int*>& flags);
    SummaryEndpoints GetEndpoints() const;
    void PlanSteps(size_t at, StepPlan& plan) const;
    void Serialize(Archive& ar);
    // The fields of the text form, in the order Serialize stores them.
    void DescribeFields(FieldVisitor& fields);

private:
    ByteArray m_bytes;
};
