#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ByteArray.h"
#include "DefinitionExtensions.h"
#include "Ipv4Options.h"
#include "Layer.h"

struct LayerFields;
class Archive;
class FieldVisitor;
class ChecksumCoverage;
struct FrameContext;
class StepPlan;

// IPv4 header, with its options, whose addresses can step per frame.
class CHeaderIP {
public:
    uint8_t m_version = 4;
    uint8_t m_headerLength = 5;
    std::string m_tos = "0x0";
    std::string m_identification = "0x0";
    std::string m_fragment = "0x0";
    std::string m_ttl = "64";
    std::string m_checksum = "0x0";
    int m_autoChecksum = 1;
    std::string m_totalLength = "64";
    int m_autoLength = 1;
    std::string m_protocol = "255";
    int m_autoProtocol = 1;
    uint32_t m_srcAddr = 0;  // first octet in the most significant byte
    int m_srcIncrement = 0;
    uint32_t m_dstAddr = 0;
    int m_dstIncrement = 0;
    // Kept in the extension entry: the options, and whether the header
    // length counts them. Without options the typed header length is
    // written either way, as it always was.
    std::vector<Ipv4Option> m_options;
    int m_autoHeaderLength = 1;

    uint32_t GetSrcAddrAt(int frameIndex) const;
    uint32_t GetDstAddrAt(int frameIndex) const;
    bool UsesFrameIndex() const { return m_srcIncrement != 0 || m_dstIncrement != 0; }
    // Bytes Build appends: 20 and the options, padded.
    static constexpr int kLength = 20;
    int GetLength() const;
    // The fields a variation may name, placed within the header.
    LayerFields GetVariableFields() const;
    void FillContext(FrameContext& frame) const;
    const ByteArray& Build(const FrameContext& frame);
    LayerRead Import(std::span<const uint8_t> frame, size_t at);
    void CollectAutomaticFlags(std::vector<int*>& flags);
    SummaryEndpoints GetEndpoints() const;
    // What the summary adds to the layer's name: "+RR".
    std::string SummaryExtras() const { return Ipv4OptionsSummary(m_options); }
    void PlanSteps(size_t at, StepPlan& plan) const;
    void DescribeChecksums(size_t at, const FrameContext& frame, ChecksumCoverage& coverage) const;
    // Takes the first IPv4 address of the first listed interface (first
    // octet most significant) as source; send/ finds it.
    void FillFromInterfaces(uint32_t firstInterfaceAddress) { m_srcAddr = firstInterfaceAddress; }
    void Serialize(Archive& ar);
    // The fields of the text form: those Serialize stores, in its order,
    // then the extension entry's.
    void DescribeFields(FieldVisitor& fields);
    static constexpr uint32_t kExtensionTag = MakeExtensionTag('I', 'P', '4', 'X');
    void DescribeExtensionFields(FieldVisitor& fields);

private:
    ByteArray m_bytes;
};
