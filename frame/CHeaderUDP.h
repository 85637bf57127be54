#pragma once

#include <span>
#include <string>
#include <vector>

#include "ByteArray.h"
#include "Layer.h"

struct LayerFields;
class Archive;
class FieldVisitor;
class ChecksumCoverage;
struct FrameContext;
class StepPlan;

// UDP header (8 bytes) whose ports can step per frame.
class CHeaderUDP {
public:
    std::string m_srcPort = "1024";
    int m_srcIncrement = 0;
    std::string m_dstPort = "1024";
    int m_dstIncrement = 0;
    std::string m_length = "64";
    int m_autoLength = 1;
    std::string m_checksum = "0";
    int m_autoChecksum = 1;

    bool UsesFrameIndex() const { return m_srcIncrement != 0 || m_dstIncrement != 0; }
    // Bytes Build always appends.
    static constexpr int kLength = 8;
    int GetLength() const { return kLength; }
    // The fields a variation may name, placed within the header.
    LayerFields GetVariableFields() const;
    const ByteArray& Build(const FrameContext& frame);
    LayerRead Import(std::span<const uint8_t> frame, size_t at);
    void CollectAutomaticFlags(std::vector<int*>& flags);
    std::string Summarize(const SummaryEndpoints& endpoints) const;
    void PlanSteps(size_t at, StepPlan& plan) const;
    void DescribeChecksums(size_t at, const FrameContext& frame, ChecksumCoverage& coverage) const;
    void Serialize(Archive& ar);
    // The fields of the text form, in the order Serialize stores them.
    void DescribeFields(FieldVisitor& fields);

private:
    ByteArray m_bytes;
};
