#pragma once

#include <span>
#include <string>
#include <vector>

#include "ByteArray.h"
#include "DefinitionExtensions.h"
#include "Layer.h"
#include "TcpOption.h"

struct LayerFields;
class Archive;
class FieldVisitor;
class ChecksumCoverage;
struct FrameContext;
class StepPlan;

// TCP header with its options, whose ports can step per frame.
class CHeaderTCP {
public:
    std::string m_srcPort = "1024";
    int m_srcIncrement = 0;
    std::string m_dstPort = "1024";
    int m_dstIncrement = 0;
    std::string m_seqNumber = "0";
    std::string m_ackNumber = "0";
    int m_headerLength = 5;
    int m_flagUrg = 0;
    int m_flagAck = 1;
    int m_flagPsh = 0;
    int m_flagRst = 0;
    int m_flagSyn = 0;
    int m_flagFin = 0;
    std::string m_window = "0";
    std::string m_urgentPointer = "0";
    std::string m_checksum = "0";
    int m_autoChecksum = 1;
    // Kept in the extension entry: the ECN flags, the options and whether
    // the data offset counts them.
    int m_flagCwr = 0;
    int m_flagEce = 0;
    int m_flagAe = 0;
    std::vector<TcpOption> m_options;
    // Without options the typed data offset goes out, as it always did.
    int m_autoHeaderLength = 1;

    bool UsesFrameIndex() const { return m_srcIncrement != 0 || m_dstIncrement != 0; }
    // The 20 bytes, then the options padded with zeros to four bytes.
    int GetLength() const;
    // The fields a variation may name, placed within the header.
    LayerFields GetVariableFields() const;
    // What keeps the options from being built, naming the row; empty when nothing does.
    std::string CheckOptions() const;
    const ByteArray& Build(const FrameContext& frame);
    LayerRead Import(std::span<const uint8_t> frame, size_t at);
    void CollectAutomaticFlags(std::vector<int*>& flags);
    std::string Summarize(const SummaryEndpoints& endpoints) const;
    void PlanSteps(size_t at, StepPlan& plan) const;
    void DescribeChecksums(size_t at, const FrameContext& frame, ChecksumCoverage& coverage) const;
    void Serialize(Archive& ar);
    // The fields of the text form: those Serialize stores, in its order,
    // then the extension entry's.
    void DescribeFields(FieldVisitor& fields);
    static constexpr uint32_t kExtensionTag = MakeExtensionTag('T', 'C', 'P', 'X');
    void DescribeExtensionFields(FieldVisitor& fields);

private:
    ByteArray m_bytes;
};
