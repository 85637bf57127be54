#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "VariableField.h"

class ByteArray;
class CHeaders;
class ChecksumCoverage;
class StepPlan;
struct FrameContext;

// What comes after a layer in a frame.
enum class NextLayer { Transport, Payload, Nothing };

// What a layer read back from captured bytes.
struct LayerRead {
    size_t length = 0;  // bytes the layer took
    // For a layer followed by a transport layer: the number of the protocol
    // carried (none when what follows cannot be a transport header) and how
    // many of the bytes after the header the header says it carries.
    std::optional<uint32_t> protocol = std::nullopt;
    size_t carried = 0;
};

// The addresses a network layer gives the summary of what it carries.
struct SummaryEndpoints {
    std::string source;
    std::string destination;
    bool bracketed = false;       // IPv6: "[address]:port"
    std::string unknownProtocol;  // how it names a protocol no layer takes: "protocol 255"
};

// One network or transport layer as the program sees it: how it builds,
// how it reads itself back from captured bytes, its summary, its stepped
// fields, and what may follow it. Each layer's record supplies these in its
// own files; CHeaders registers them once. The frame model, the importer,
// the summary and the stepper walk the registry instead of switching on the
// layer choice.
class Layer {
public:
    Layer(int choice, const char* name, uint32_t number, NextLayer next)
        : m_choice(choice), m_name(name), m_number(number), m_next(next) {}
    virtual ~Layer() = default;
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    // The value of the network or transport choice that selects it.
    int GetChoice() const { return m_choice; }
    const char* GetName() const { return m_name; }
    // The EtherType or protocol number that announces it; kNoNumber for none.
    uint32_t GetNumber() const { return m_number; }
    NextLayer GetNext() const { return m_next; }
    static constexpr uint32_t kNoNumber = 0xFFFFFFFF;

    // Building: the bytes the layer adds, and nothing for a layer without a record.
    virtual int GetLength(const CHeaders& headers) const = 0;
    virtual const ByteArray* Build(CHeaders& headers, const FrameContext& frame) const = 0;
    // A network layer gives the frame its addresses before anything is built.
    virtual void FillContext(const CHeaders& /*headers*/, FrameContext& /*frame*/) const {}
    // True when a field steps per frame, whatever layers are chosen.
    virtual bool UsesFrameIndex(const CHeaders& /*headers*/) const { return false; }
    // A transport layer that only goes over some network layers says so.
    virtual bool GoesOver(const Layer& /*network*/) const { return true; }
    // The number that announces it over network, when that differs from its own.
    virtual uint32_t GetNumberOver(const Layer& /*network*/) const { return m_number; }

    // Reading back: the record takes the captured values at offset at, every
    // automatic value off. The importer has checked the layer's length fits.
    virtual LayerRead Import(CHeaders& headers, std::span<const uint8_t> frame,
                             size_t at) const = 0;
    // A transport layer read back where the network header announced it by
    // protocol: a layer whose message differs by that number reads it so.
    virtual LayerRead ImportCarried(CHeaders& headers, uint32_t /*protocol*/,
                                    std::span<const uint8_t> frame, size_t at) const {
        return Import(headers, frame, at);
    }
    // The record's automatic-value flags that apply in this frame.
    virtual void CollectAutomaticFlags(CHeaders& /*headers*/, std::vector<int*>& /*flags*/) const {}

    // Summary: a network layer followed by a transport layer gives its
    // endpoints, the transport layer uses them; any other tells it all.
    // frame is the context of the frame's first build.
    virtual std::string Summarize(const CHeaders& headers, const SummaryEndpoints& endpoints,
                                  const FrameContext& frame) const = 0;
    virtual SummaryEndpoints GetEndpoints(const CHeaders& /*headers*/) const { return {}; }
    // How the summary names a network layer followed by a transport layer:
    // its name and what it holds beyond its plain header ("IPv4+RR").
    virtual std::string GetSummaryName(const CHeaders& /*headers*/) const { return m_name; }

    // Stepping: the fields that step and the automatic checksums over them,
    // the layer starting at offset at of the frame.
    virtual void PlanSteps(const CHeaders& /*headers*/, size_t /*at*/, StepPlan& /*plan*/) const {}

    // Variations: the fields a variation may name in this layer, placed
    // from the layer's first bit; none for a layer without a record.
    virtual LayerFields GetVariableFields(const CHeaders& /*headers*/) const {
        return LayerFields();
    }

    // Checksums: where each automatic checksum of the layer starting at
    // offset at is and which bytes of the frame it sums; a network layer
    // gives the pseudo-header of the transport checksum above it.
    virtual void DescribeChecksums(const CHeaders& /*headers*/, size_t /*at*/,
                                   const FrameContext& /*frame*/,
                                   ChecksumCoverage& /*coverage*/) const {}

private:
    int m_choice;
    const char* m_name;
    uint32_t m_number;
    NextLayer m_next;
};

// The layers registered for each choice, in choice order.
std::span<const Layer* const> NetworkLayers();
std::span<const Layer* const> TransportLayers();
// The layer a choice selects; nothing for a value no layer has.
const Layer* FindNetworkLayer(int choice);
const Layer* FindTransportLayer(int choice);
// The layer a number announces; nothing when no layer has it. Over network,
// a transport layer answers to its number there first, then to its own.
const Layer* FindNetworkLayerByEtherType(uint32_t etherType);
const Layer* FindTransportLayerByProtocol(const Layer& network, uint32_t protocol);
// The choices for no header at that level: the payload follows directly.
const Layer& PayloadOnlyNetwork();
const Layer& PayloadOnlyTransport();
