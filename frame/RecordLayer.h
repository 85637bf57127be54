#pragma once

#include "CHeaders.h"
#include "Layer.h"

// The Layer of a record held in CHeaders as member Member: every hook
// forwards to the record's own function of the same name, and one the
// record does not have keeps the Layer's default.
template <class Record, Record CHeaders::*Member>
class RecordLayer final : public Layer {
public:
    using Layer::Layer;

    int GetLength(const CHeaders& headers) const override { return (headers.*Member).GetLength(); }
    const ByteArray* Build(CHeaders& headers, const FrameContext& frame) const override {
        return &(headers.*Member).Build(frame);
    }
    void FillContext(const CHeaders& headers, FrameContext& frame) const override {
        if constexpr (requires(const Record& r) { r.FillContext(frame); })
            (headers.*Member).FillContext(frame);
    }
    bool UsesFrameIndex(const CHeaders& headers) const override {
        if constexpr (requires(const Record& r) { r.UsesFrameIndex(); })
            return (headers.*Member).UsesFrameIndex();
        return false;
    }
    bool GoesOver(const Layer& network) const override {
        if constexpr (requires { Record::GoesOver(network); })
            return Record::GoesOver(network);
        return true;
    }
    uint32_t GetNumberOver(const Layer& network) const override {
        if constexpr (requires { Record::NumberOver(network); })
            return Record::NumberOver(network);
        return GetNumber();
    }
    LayerRead Import(CHeaders& headers, std::span<const uint8_t> frame, size_t at) const override {
        return (headers.*Member).Import(frame, at);
    }
    LayerRead ImportCarried(CHeaders& headers, uint32_t protocol, std::span<const uint8_t> frame,
                            size_t at) const override {
        if constexpr (requires(Record& r) { r.Import(frame, at, protocol); })
            return (headers.*Member).Import(frame, at, protocol);
        return Import(headers, frame, at);
    }
    void CollectAutomaticFlags(CHeaders& headers, std::vector<int*>& flags) const override {
        (headers.*Member).CollectAutomaticFlags(flags);
    }
    std::string Summarize(const CHeaders& headers, const SummaryEndpoints& endpoints,
                          const FrameContext& frame) const override {
        if constexpr (requires(const Record& r) { r.Summarize(endpoints, frame); })
            return (headers.*Member).Summarize(endpoints, frame);
        else if constexpr (requires(const Record& r) { r.Summarize(endpoints); })
            return (headers.*Member).Summarize(endpoints);
        return GetName();
    }
    SummaryEndpoints GetEndpoints(const CHeaders& headers) const override {
        if constexpr (requires(const Record& r) { r.GetEndpoints(); })
            return (headers.*Member).GetEndpoints();
        return {};
    }
    std::string GetSummaryName(const CHeaders& headers) const override {
        if constexpr (requires(const Record& r) { r.SummaryExtras(); })
            return GetName() + (headers.*Member).SummaryExtras();
        return GetName();
    }
    void PlanSteps(const CHeaders& headers, size_t at, StepPlan& plan) const override {
        if constexpr (requires(const Record& r) { r.PlanSteps(at, plan); })
            (headers.*Member).PlanSteps(at, plan);
    }
    LayerFields GetVariableFields(const CHeaders& headers) const override {
        return (headers.*Member).GetVariableFields();
    }
    void DescribeChecksums(const CHeaders& headers, size_t at, const FrameContext& frame,
                           ChecksumCoverage& coverage) const override {
        if constexpr (requires(const Record& r) { r.DescribeChecksums(at, frame, coverage); })
            (headers.*Member).DescribeChecksums(at, frame, coverage);
    }
};
